#pragma once
// Every family of assets adds its jobs here; the generator runs them all.

#include "Assets.h"

namespace lumora::artgen {

inline constexpr int kCardW = 180;
inline constexpr int kCardH = 240;

void addCardJobs(JobList& jobs);
void addFxJobs(JobList& jobs);
void addArmourJobs(JobList& jobs);
void addWeaponJobs(JobList& jobs);
void addHairJobs(JobList& jobs);
void addMonsterJobs(JobList& jobs);
void addUiJobs(JobList& jobs);
void addIconJobs(JobList& jobs);
void addAudioJobs(JobList& jobs);
void addFontJobs(JobList& jobs);
void addStageJobs(JobList& jobs);
void addStageMonsterJobs(JobList& jobs);
void addBossJobs(JobList& jobs);
// The browser build's home-screen icons (Web/Icon192, Web/Icon512); not read by the game.
void addAppIconJobs(JobList& jobs);

// The card board of the battle screen (frame and felt over the lower part of w x h).
void drawBattleBoard(cairo_t* cr, double w, double h);

// Sprite names of an armour set, in the order the hero figure reads them.
const std::vector<std::string>& armourPartNames();
// Sprite names of a bow sheet: 0 the whole bow (not read by the figure), 1 limb, 2 riser.
const std::vector<std::string>& bowPartNames();
// Sprite names of a monster sheet.
const std::vector<std::string>& monsterPoseNames();
std::vector<std::string> monsterNames();
// The monsters of stages 2 to 6, two a stage.
std::vector<std::string> stageMonsterNames();
// The bosses, each a figure of its own.
std::vector<std::string> bossNames();
inline constexpr int kHairStyles = 28;

} // namespace lumora::artgen
