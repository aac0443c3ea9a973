#pragma once
// The settings keys that mark the game's first-time teaching as seen on an installation.
namespace lumora::test {

// The tutorial panels that stop a battle the first time: each special's, and the intro.
inline constexpr const char* kTutorialKeys[] = {"SwapTutorial",     "IceTutorial",    "MudTutorial", "PoisonTutorial",
                                                "BleedingTutorial", "WitherTutorial", "Tutorial"};
// The lesson lines the first battles show above the figures.
inline constexpr const char* kLessonKeys[] = {"TurnCounterTutorial",     "ShieldTutorial",        "StatusTutorial",
                                              "RevealPowerUpTutorial",   "NextCardPowerUpTutorial",
                                              "PotionPowerUpTutorial",   "KillPowerUpTutorial",   "WildCardTutorial"};

}  // namespace lumora::test
