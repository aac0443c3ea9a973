#pragma once
#include <optional>
#include <vector>

#include "data/LevelData.h"
#include "data/LevelSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace lumora {

// One level button of a level-select page. Its level number comes from its object's name
// (every "Level" removed: "Level12" is level 12; numbers are global across stages). Before its
// first frame it reads the level record and the level's progress record and shows itself
// locked, open (the next level to play), complete or as a boss level, with the stars earned.
// Pressing it fills the popup shared by every button of the screen and opens it; the popup's
// play button then starts this level.
class LevelButton : public Component {
public:
    // (scene) the button's own parts
    Ref<Button> thisButton;  // found on the object when not wired
    Ref<Image> levelImage;
    Ref<Text> levelTextName;
    Sprite levelLocked, levelComplete, levelOn, starSprite;
    std::vector<Ref<Image>> stars;  // three, left to right
    Ref<GameObject> locked, unlocked, bossComplete, bossNotComplete;

    // (scene) the popup shared by all buttons
    Ref<GameObject> levelPopup;
    Ref<Text> levelText, gameModeText, enemiesText;
    Ref<Button> playButton;
    std::vector<Ref<Image>> popupStars;  // three
    Sprite popupStarSprite, popupNoStarSprite;
    Ref<GameObject> rewardTransform;  // parent of the reward boxes
    ObjectTemplate rewardItemGO;      // the reward box (a RewardItem)

    void Start() override;

    void OpenLevelPopup();
    void PlayButton();
    void LoadData(int level);
    // Coins offered by a level that has no progress record yet: the hero cards' average upgrade
    // cost x 1.15, to tens.
    static int CoinsAmount();

    // The level number read from an object name ("Level12" -> 12); 0 when it holds no number.
    static int LevelFromName(const std::string& objectName);

    int LevelNumber() const { return level; }
    bool HasLevelRecord() const { return levelDataHolder.has_value(); }
    // Why the level cannot be played (empty when it can).
    const std::string& refusal() const { return refusal_; }
    // The reason drawn over the locked button in a developer build (null without one).
    GameObject* refusalNote() const { return refusalNote_.get(); }

    // A developer build shows on a locked button why its level record was refused.
#ifdef NDEBUG
    static constexpr bool kShowsContentProblems = false;
#else
    static constexpr bool kShowsContentProblems = true;
#endif

private:
    void LoadLevelRecord();
    void ShowLocked();
    void ShowRefusal();
    void ClearRewardBoxes();
    void AddRewardBox(int rewardID, int amount, bool collected);
    void SetPopupStars(int lit);

    int level = 0;
    std::optional<LevelData> levelDataHolder;
    std::string refusal_;
    Ref<GameObject> refusalNote_;
    std::optional<LevelSaveData> levelData;
};

}  // namespace lumora
