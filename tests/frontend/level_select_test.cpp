// Level select in the real scene: the level buttons' states from the level and progress records,
// the shared popup, the play button, the pager, and the screen's own buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/RewardItem.h"
#include "data/SaveStore.h"
#include "frontend/LevelButton.h"
#include "frontend/SelectLevelControl.h"
#include "platform/core/Format.h"
#include "platform/io/Resources.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// Runs the real level select scene against progress that each test writes first. The usual path is
// to save records and maxLevel through GameManager, load the scene with OpenLevelSelect, then tap
// and read buttons, popup and pager through the helpers. The order matters, because the screen
// takes its state from the saved progress while it loads, so later changes need another
// OpenLevelSelect. The helpers look objects up by name on each call, which keeps them valid after
// such a reload. One popup is shared by all levels, and its play button leads on to the battle
// scene.
class LevelSelectTest : public PlaySceneFixture {
protected:
    // Progress as a player who has won levels 1..wonUpTo with the given stars, and so has
    // maxLevel wonUpTo + 1; saved so the scene's definitions holder loads it.
    void WinLevels(int wonUpTo, int stars = 3) {
        for (int level = 1; level <= wonUpTo; ++level) {
            // SaveLevelCoins alone leaves a level that was started but not won; SaveLevelData then
            // adds the stars and the win. Tests that need a lost or unfinished level leave out the
            // second call.
            GameManager::SaveLevelCoins(level, 120, 1);
            GameManager::SaveLevelData(level, stars, true);
        }
        GameManager::gameSaveData.maxLevel = wonUpTo + 1;
        GameManager::SaveGameData();
    }

    // Each call loads the scene afresh, so object and component pointers taken before it must be
    // looked up again. The two frames give the buttons on the visible page time to set themselves
    // up.
    void OpenLevelSelect() {
        engine().LoadSceneNow("scn_select_level");
        RunFrames(2);
    }

    GameObject* ButtonObject(int level) { return engine().Find("Level" + std::to_string(level)); }
    // Gives null for a missing button, whereas the helpers below dereference what they find and
    // need a level that exists in the scene.
    LevelButton* Level(int level) {
        GameObject* o = ButtonObject(level);
        return o ? o->GetComponent<LevelButton>() : nullptr;
    }
    bool Interactable(int level) { return ButtonObject(level)->GetComponent<Button>()->interactable; }
    std::string Picture(int level) { return ButtonObject(level)->GetComponent<Image>()->sprite.sheet; }
    // A child that does not exist counts as not shown, so a false result covers both an absent and
    // a hidden one. Only the child's own flag is read, not whether its page is visible.
    bool ChildShown(int level, const char* child) {
        GameObject* c = ButtonObject(level)->FindChild(child);
        return c && c->activeSelf();
    }
    // Judges a star by its picture alone, and expects every child of the row to have an Image.
    int LitStars(GameObject* row) {
        int lit = 0;
        for (const auto& star : row->children())
            if (star->GetComponent<Image>()->sprite.sheet == "UI/StarOn") ++lit;
        return lit;
    }
    // Finds the popup while it is closed too, which is how tests can check that it stayed hidden.
    GameObject* Popup() { return engine().Find("LevelPopup"); }
    std::string PopupText(const char* name) { return Popup()->FindChild(name)->GetComponent<Text>()->text; }

    // A plain copy of one reward box for comparison with expected values. In these tests id 0 is
    // coins, 1 is gems and 8 is hit points.
    struct Box {
        int id, amount;
        bool collected;
    };
    std::vector<Box> RewardBoxes() {
        std::vector<Box> out;
        for (const auto& child : Popup()->FindChild("RewardTransform")->children()) {
            RewardItem* item = child->GetComponent<RewardItem>();
            // Children that are not reward boxes are skipped. The rest keep their order under the
            // parent, which the popup test compares index by index.
            if (!item || item->gameObject() == nullptr) continue;
            // A box without a collected mark is reported as not collected.
            out.push_back({item->RewardID, item->RewardAmount, item->collected && item->collected->activeSelf()});
        }
        return out;
    }
};

TEST_F(LevelSelectTest, NewGameOpensLevelOneAndLocksEveryLaterLevel) {
    OpenLevelSelect();
    ASSERT_NE(Level(1), nullptr);
    EXPECT_EQ(Level(1)->LevelNumber(), 1);
    EXPECT_EQ(Picture(1), "UI/Button");  // levelOn
    EXPECT_TRUE(Interactable(1));
    EXPECT_TRUE(ChildShown(1, "Unlocked"));
    EXPECT_FALSE(ChildShown(1, "Locked"));
    // Levels 2 to 20 are the rest of the first page. Buttons on later pages read their level only
    // when their page first shows, so they are left out here.
    for (int level = 2; level <= 20; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(Interactable(level));
        EXPECT_TRUE(ChildShown(level, "Locked"));
        EXPECT_FALSE(ChildShown(level, "Unlocked"));
        // Boss levels keep their marker while locked: the first stage's are 5 and 20.
        const bool boss = level == 5 || level == 20;
        // Compares both ways: boss levels must show the marker and all others must not.
        EXPECT_EQ(ChildShown(level, "BossNotComplete"), boss);
        EXPECT_EQ(Picture(level), "UI/PanelDark");
        EXPECT_EQ(ButtonObject(level)->FindChild("Number")->GetComponent<Text>()->text, std::to_string(level));
    }
    // The locked button does nothing when pressed.
    Tap(ButtonObject(2));
    // The result of the tap is not checked; the popup staying hidden is the proof.
    EXPECT_FALSE(Popup()->activeSelf());
}

TEST_F(LevelSelectTest, WonLevelsShowCompleteWithTheirStarsAndTheNextOneIsOpen) {
    GameManager::SaveLevelCoins(1, 120, 1);
    GameManager::SaveLevelData(1, 2, true);
    GameManager::SaveLevelCoins(2, 120, 1);
    GameManager::SaveLevelData(2, 3, true);
    GameManager::SaveLevelCoins(3, 120, 1);  // started, lost
    // Level 3 is open because it does not exceed maxLevel, even though it was lost, and level 4 is
    // the first locked one.
    GameManager::gameSaveData.maxLevel = 3;
    GameManager::SaveGameData();
    OpenLevelSelect();
    const struct {
        int level;
        std::string picture;
        int stars;
        bool interactable;
    } cases[] = {{1, "UI/ButtonGreen", 2, true}, {2, "UI/ButtonGreen", 3, true}, {3, "UI/Button", 0, true},
                 {4, "UI/PanelDark", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Picture(c.level), c.picture);
        // The star row is found on a locked button as well, where it must have no lit star.
        EXPECT_EQ(LitStars(ButtonObject(c.level)->FindChild("Unlocked")), c.stars);
        EXPECT_EQ(Interactable(c.level), c.interactable);
    }
}

TEST_F(LevelSelectTest, BossLevelsShowTheirMarkerOpenOrWon) {
    WinLevels(5, 1);  // level 5 is a boss level, won
    OpenLevelSelect();
    EXPECT_TRUE(ChildShown(5, "BossComplete"));
    EXPECT_TRUE(ChildShown(5, "Unlocked"));
    EXPECT_EQ(LitStars(ButtonObject(5)->FindChild("Unlocked")), 1);
    // Winning level 5 sets maxLevel to 6, so level 6 is open, and as an ordinary level it must not
    // show a boss marker.
    EXPECT_FALSE(ChildShown(6, "BossNotComplete"));

    WinLevels(19);  // level 20, the stage's last, is a boss level and the next to play
    // The second WinLevels has replaced the earlier progress, with maxLevel now 20, and only a
    // reload makes the buttons read it.
    OpenLevelSelect();
    EXPECT_TRUE(ChildShown(20, "BossNotComplete"));
    EXPECT_FALSE(ChildShown(20, "BossComplete"));
    EXPECT_FALSE(ChildShown(20, "Locked"));
    EXPECT_TRUE(Interactable(20));
    EXPECT_EQ(Picture(20), "UI/Button");
}

TEST_F(LevelSelectTest, CoinsOfANewLevelFollowTheHeroCardCosts) {
    // All nine cards get the same cost, so the average is that cost. The expected coins are 1.15
    // times it, to the nearest ten: 100 gives 115 and then 120, 150 gives 172.5 and then 170, and
    // 1000 gives 1150 exactly.
    const struct {
        int cost;
        int coins;
    } cases[] = {{100, 120}, {150, 170}, {0, 0}, {1000, 1150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        for (CardData* card : {&GameManager::cardAtkData.WARRIOR1, &GameManager::cardAtkData.WARRIOR2,
                               &GameManager::cardAtkData.WARRIOR3, &GameManager::cardAtkData.ARCHER1,
                               &GameManager::cardAtkData.ARCHER2, &GameManager::cardAtkData.ARCHER3,
                               &GameManager::cardAtkData.MAGE1, &GameManager::cardAtkData.MAGE2,
                               &GameManager::cardAtkData.MAGE3})
            card->cost = c.cost;
        // CoinsAmount is static and reads the card data directly, so this test needs no scene.
        EXPECT_EQ(LevelButton::CoinsAmount(), c.coins);
    }
    // Only the nine hero cards count, averaged with truncation: (8 x 100 + 109) / 9 = 101 -> 116.15 -> 120.
    GameManager::cardAtkData.MAGE3.cost = 109;
    // Counting this card would lift the average to about 10,090, so a result of 120 shows that it
    // is left out.
    GameManager::cardAtkData.SHIELD.cost = 100000;
    // MAGE3 is missing from this list on purpose for the sum: it keeps its 109 while the other
    // eight go back to 100.
    for (CardData* card : {&GameManager::cardAtkData.WARRIOR1, &GameManager::cardAtkData.WARRIOR2,
                           &GameManager::cardAtkData.WARRIOR3, &GameManager::cardAtkData.ARCHER1,
                           &GameManager::cardAtkData.ARCHER2, &GameManager::cardAtkData.ARCHER3,
                           &GameManager::cardAtkData.MAGE1, &GameManager::cardAtkData.MAGE2})
        card->cost = 100;
    EXPECT_EQ(LevelButton::CoinsAmount(), 120);
}

TEST_F(LevelSelectTest, PopupDescribesTheLevelFromItsRecords) {
    // Level 1 won with 2 stars (gold 90 fixed then), level 2 started only, level 3 never played.
    GameManager::SaveLevelCoins(1, 90, 1);
    GameManager::SaveLevelData(1, 2, true);
    GameManager::SaveLevelCoins(2, 100, 3);
    GameManager::gameSaveData.maxLevel = 3;
    GameManager::SaveGameData();
    OpenLevelSelect();
    // Levels 1 and 2 show their saved amounts, 90 and 100 coins. Level 3 has no saved progress, so
    // it shows the rewards of a new level, 120 coins and 1 gem. Only the won level has its boxes
    // marked collected. Mode and enemy count belong to the level's own record, so a change to that
    // content changes this table.
    const struct {
        int level;
        std::string mode, enemies;
        int stars;
        std::vector<Box> boxes;
    } cases[] = {
        {1, "Standard Level", "Enemies: 2", 2, {{0, 90, true}, {1, 1, true}, {8, 2, true}}},
        {2, "Standard Level", "Enemies: 3", 0, {{0, 100, false}, {1, 3, false}, {8, 2, false}}},
        {3, "Timed Level", "Enemies: 3", 0, {{0, 120, false}, {1, 1, false}, {8, 2, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(Tap(ButtonObject(c.level)));
        RunFrames(1);  // the last popup's boxes are gone at the end of the frame
        ASSERT_TRUE(Popup()->activeSelf());
        EXPECT_EQ(PopupText("LevelText"), "Level " + std::to_string(c.level));
        EXPECT_EQ(PopupText("GameModeText"), c.mode);
        EXPECT_EQ(PopupText("EnemiesText"), c.enemies);
        EXPECT_EQ(LitStars(Popup()->FindChild("PopupStars")), c.stars);
        // Opening the popup already selects the level, before play is pressed.
        EXPECT_EQ(GameManager::currentLevel, c.level);
        const auto boxes = RewardBoxes();
        // Checked with ASSERT, because the loop below indexes both lists by the same position.
        ASSERT_EQ(boxes.size(), c.boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].id, c.boxes[i].id);
            EXPECT_EQ(boxes[i].amount, c.boxes[i].amount);
            EXPECT_EQ(boxes[i].collected, c.boxes[i].collected);
        }
        // The hit-point box shows its leading "+".
        EXPECT_EQ(Popup()->FindChild("RewardTransform")->children().back()->FindChild("RewardAmount")
                      ->GetComponent<Text>()->text, "+2");
        ASSERT_TRUE(Tap(Popup()->FindChild("CloseButton")));
        EXPECT_FALSE(Popup()->activeSelf());
    }
    // A moves level and the captions of a Turns record.
    WinLevels(3);
    // WinLevels(3) raised maxLevel from 3 to 4. Without that and this reload, level 4 would still
    // be locked and its button would open nothing.
    OpenLevelSelect();
    Tap(ButtonObject(4));
    EXPECT_EQ(PopupText("GameModeText"), "Moves Level");
}

// Coin and gem amounts in the reward boxes read with thousands separators, doubled ones too;
// hit points stay a plain count with its "+".
TEST_F(LevelSelectTest, RewardBoxesShowCoinsAndGemsWithThousandsSeparators) {
    GameManager::SaveLevelCoins(1, 1050, 1200);
    GameManager::SaveLevelCoins(2, 999, 7);
    GameManager::gameSaveData.maxLevel = 3;
    GameManager::SaveGameData();
    OpenLevelSelect();
    // 999 is the largest amount without a separator, and doubling it to 1,998 must bring one in.
    const struct {
        int level;
        const char *coins, *gems, *doubledCoins;
    } cases[] = {{1, "1,050", "1,200", "2,100"}, {2, "999", "7", "1,998"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(Tap(ButtonObject(c.level)));
        // The count of three below needs this frame, since boxes from the previous popup last
        // until the end of a frame.
        RunFrames(1);
        const auto& boxes = Popup()->FindChild("RewardTransform")->children();
        ASSERT_EQ(boxes.size(), 3u);
        // Reads the label anew on each call, so the same lambda shows the text before and after
        // doubling.
        auto amount = [&](size_t i) { return boxes[i]->FindChild("RewardAmount")->GetComponent<Text>()->text; };
        EXPECT_EQ(amount(0), c.coins);
        EXPECT_EQ(amount(1), c.gems);
        EXPECT_EQ(amount(2), "+2");
        // Called directly on the coin box, so the doubled text is checked without playing a
        // battle.
        boxes[0]->GetComponent<RewardItem>()->DoubleReward();
        EXPECT_EQ(amount(0), c.doubledCoins);
        ASSERT_TRUE(Tap(Popup()->FindChild("CloseButton")));
    }
}

TEST_F(LevelSelectTest, OpeningTwoPopupsThenPlayStartsOnlyTheSecondLevel) {
    WinLevels(1);
    OpenLevelSelect();
    ASSERT_TRUE(Tap(ButtonObject(1)));
    ASSERT_TRUE(Tap(Popup()->FindChild("CloseButton")));
    ASSERT_TRUE(Tap(ButtonObject(2)));
    ASSERT_TRUE(Popup()->activeSelf());
    Button* play = Popup()->FindChild("PlayButton")->GetComponent<Button>();
    // Opening the popup for level 2 must replace the listener added for level 1. With both left in
    // place, one press would start both levels.
    EXPECT_EQ(play->ListenerCount(), 1u);
    // A copy from the save file taken before play is pressed, to be compared with the same record
    // afterwards.
    const auto level1Before = SaveStore::Load<LevelSaveData>("Level_1", SaveStore::kDefaultFile, GameManager::saveSettings);
    ASSERT_TRUE(Tap(Popup()->FindChild("PlayButton")));
    EXPECT_EQ(log().Count("Hitting the play button"), 1);
    // Level 2's record is created with the new-level rewards and is the one loaded.
    const auto level2 = SaveStore::Load<LevelSaveData>("Level_2", SaveStore::kDefaultFile, GameManager::saveSettings);
    ASSERT_TRUE(level2);
    EXPECT_EQ(level2->gold, 120);
    EXPECT_EQ(level2->gem, 1);
    EXPECT_FALSE(level2->complete);
    // The progress record in memory, the battle's level data and currentLevel must all name level
    // 2; each is checked separately from here on.
    ASSERT_TRUE(GameManager::levelSaveData);
    EXPECT_EQ(GameManager::levelSaveData->level, 2);
    // Level 1's record is untouched, and the battle is level 2's.
    const auto level1After = SaveStore::Load<LevelSaveData>("Level_1", SaveStore::kDefaultFile, GameManager::saveSettings);
    // Both loads must have succeeded before they are dereferenced. Without this check, two missing
    // records could not be told from an unchanged one.
    ASSERT_TRUE(level1Before && level1After);
    EXPECT_EQ(*level1Before, *level1After);
    EXPECT_EQ(engine().activeScene(), "scn_play");
    ASSERT_TRUE(GameplayControl::instance);
    ASSERT_TRUE(gc().levelData);
    EXPECT_EQ(gc().levelData->level, 2);
    EXPECT_EQ(GameManager::currentLevel, 2);
}

TEST_F(LevelSelectTest, ReplayingAStartedLevelKeepsItsRewards) {
    // 77 coins and 4 gems differ from the new-level rewards of 120 and 1, so a record created
    // again on play would show up at once.
    GameManager::SaveLevelCoins(1, 77, 4);
    GameManager::SaveGameData();
    OpenLevelSelect();
    Tap(ButtonObject(1));
    Tap(Popup()->FindChild("PlayButton"));
    const auto level1 = SaveStore::Load<LevelSaveData>("Level_1", SaveStore::kDefaultFile, GameManager::saveSettings);
    ASSERT_TRUE(level1);
    EXPECT_EQ(level1->gold, 77);
    EXPECT_EQ(level1->gem, 4);
    // The copy in memory, which play loads, must carry the kept amount too, not just the file.
    EXPECT_EQ(GameManager::levelSaveData->gold, 77);
}

TEST_F(LevelSelectTest, PagerShowsOneStageAtATimeAndKeepsItForTheRun) {
    // Sets maxLevel to 22, so the second page has a won level and an open one to look at. The
    // screen must still start on page one: the page follows currentStage, not the player's
    // progress.
    WinLevels(21);
    OpenLevelSelect();
    // Page objects are numbered from 1 but LevelManager::currentStage counts from 0, so Stage_2 is
    // showing when currentStage is 1.
    auto pageShown = [&](int stage) { return engine().Find("Stage_" + std::to_string(stage))->activeSelf(); };
    Button* prev = engine().Find("PrevButton")->GetComponent<Button>();
    Button* next = engine().Find("NextButton")->GetComponent<Button>();
    EXPECT_TRUE(pageShown(1));
    EXPECT_FALSE(pageShown(2));
    EXPECT_FALSE(prev->interactable);
    EXPECT_TRUE(next->interactable);
    Tap(next->gameObject());
    RunFrames(1);
    EXPECT_EQ(LevelManager::currentStage, 1);
    EXPECT_FALSE(pageShown(1));
    EXPECT_TRUE(pageShown(2));
    EXPECT_TRUE(prev->interactable);
    EXPECT_TRUE(next->interactable);
    // Stage 2's buttons read Stage_2's records: 21 won, 22 open, 30 a boss.
    EXPECT_EQ(Picture(21), "UI/ButtonGreen");
    EXPECT_TRUE(Interactable(22));
    EXPECT_TRUE(ChildShown(30, "BossNotComplete"));
    // Four presses lead from page 2 to page 6. Each must show the new page and hide the one before
    // it.
    for (int stage = 3; stage <= 6; ++stage) {
        Tap(next->gameObject());
        RunFrames(1);
        EXPECT_EQ(LevelManager::currentStage, stage - 1);
        EXPECT_TRUE(pageShown(stage));
        EXPECT_FALSE(pageShown(stage - 1));
    }
    EXPECT_FALSE(next->interactable);
    // Checked only now, because the buttons of the last page set themselves up when that page
    // first shows.
    EXPECT_TRUE(ChildShown(120, "BossNotComplete"));
    // The stage is remembered when level select is entered again.
    OpenLevelSelect();
    EXPECT_TRUE(pageShown(6));
    // Five presses go from page 6 back to page 1. The button is looked up by name because prev was
    // taken from the scene before the reload.
    for (int i = 0; i < 5; ++i) Tap(engine().Find("PrevButton"));
    RunFrames(1);
    EXPECT_EQ(LevelManager::currentStage, 0);
    EXPECT_FALSE(engine().Find("PrevButton")->GetComponent<Button>()->interactable);
}

// Every page: its stage's picture, number and name, twenty buttons of that stage's levels in
// reading order, and only the last page ends in the word that more levels are coming.
TEST_F(LevelSelectTest, EachStagePageShowsItsOwnLandNameAndLevels) {
    OpenLevelSelect();
    // A stage holds twenty levels, so its first is (stage - 1) x 20 + 1: stage 4 starts at 61 and
    // ends at 80.
    const struct {
        int stage;
        std::string name;
        int first;
    } cases[] = {{1, "Sunny Meadow", 1},   {2, "Whispering Forest", 21}, {3, "Crystal Caves", 41},
                 {4, "Misty Marsh", 61},   {5, "Sunken Ruins", 81},      {6, "Shadow Citadel", 101}};
    // The pages are all in the scene from the start, shown or not, so this test never has to press
    // the pager.
    GameObject* pages = engine().Find("Stages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->children().size(), 6u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        GameObject* page = engine().Find("Stage_" + std::to_string(c.stage));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetComponent<Image>()->sprite.sheet, "Stages/Page_" + std::to_string(c.stage));
        GameObject* band = page->FindChild("StageBand");
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->FindChild("StageTitle")->GetComponent<Text>()->text, "Stage " + std::to_string(c.stage));
        EXPECT_EQ(band->FindChild("StageName")->GetComponent<Text>()->text, c.name);
        // A button's level is its object's name (its own Start reads it when its page first shows).
        std::vector<std::string> buttons;
        for (const auto& child : page->children())
            if (child->GetComponent<LevelButton>()) buttons.push_back(child->name);
        // Stops here on a wrong count, since the loop below indexes the list up to 19.
        ASSERT_EQ(buttons.size(), 20u);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(buttons[static_cast<size_t>(i)], "Level" + std::to_string(c.first + i));
        GameObject* end = page->FindChild("MoreLevelsComing");
        // Works in both directions: the object must exist on page 6 and must be absent from the
        // others.
        EXPECT_EQ(end != nullptr, c.stage == 6);
        if (end) {
            EXPECT_EQ(end->FindChild("Caption")->GetComponent<Text>()->text, "More levels coming");
        }
    }
}

TEST_F(LevelSelectTest, ScreenButtonsGoToTheMenuTheShopAndTheBattle) {
    OpenLevelSelect();
    EXPECT_EQ(GameManager::gameState, GameState::SELECT_LEVEL);
    ASSERT_TRUE(SelectLevelControl::instance);
    Tap(engine().Find("ShopButton"));
    EXPECT_TRUE(engine().Find("ShopPopup")->activeSelf());
    Tap(engine().Find("ShopPopup")->FindChild("CloseButton"));
    EXPECT_FALSE(engine().Find("ShopPopup")->activeSelf());

    // Stopped on purpose, so that the value of 1 below can only come from the menu button
    // restoring it.
    engine().time().timeScale = 0.0f;
    Tap(engine().Find("MenuButton"));
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    // Faded: the screen darkens first, then the menu loads.
    EXPECT_EQ(engine().activeScene(), "scn_select_level");
    // Gives the fade up to two seconds; the assertion fails if the menu has not loaded by then.
    ASSERT_TRUE(app().RunUntil([&] { return engine().activeScene() == "scn_menu"; }, 2.0));

    OpenLevelSelect();
    // The instance is taken again after the reload, because the earlier one belonged to the scene
    // that was left.
    SelectLevelControl::instance->Play();
    ASSERT_TRUE(app().RunUntil([&] { return engine().activeScene() == "scn_play"; }, 2.0));
}

// A build whose content lacks a level's record: that level's button stays locked, with a log
// line, even when the player has reached it; pressing it opens nothing.
TEST_F(LevelSelectTest, ALevelWithoutARecordStaysLockedAndCannotBeOpened) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() + "/Levels/Stage_1");
    // Only level 1's record is copied, so a lookup of any other level in this directory finds
    // nothing.
    std::filesystem::copy_file(std::string(LUMORA_TEST_ASSETS_DIR) + "/Levels/Stage_1/Level_1.json",
                               assets.path() + "/Levels/Stage_1/Level_1.json");
    // Has to come before the scene is loaded, so that the buttons look for their records in the
    // reduced content.
    engine().SetResources(std::make_unique<Resources>(assets.path()));
    // Winning level 1 sets maxLevel to 2, so progress alone would open level 2 and only the absent
    // record can keep it locked.
    WinLevels(1);
    OpenLevelSelect();
    EXPECT_TRUE(Interactable(1));
    EXPECT_FALSE(Level(2)->HasLevelRecord());
    EXPECT_FALSE(Interactable(2));
    EXPECT_TRUE(ChildShown(2, "Locked"));
    EXPECT_TRUE(log().Contains("Level 2 has no level record at Levels/Stage_1/Level_2; its button stays locked"));
    // Even called directly, its popup refuses to open and the current level stays.
    GameManager::currentLevel = 1;
    Level(2)->OpenLevelPopup();
    EXPECT_FALSE(Popup()->activeSelf());
    // It was set to 1 just before the call, so a popup that selected its level before refusing
    // would leave 2 here.
    EXPECT_EQ(GameManager::currentLevel, 1);
    EXPECT_TRUE(log().Contains("Level 2 has no level record; it cannot be opened"));
}

}  // namespace
}  // namespace lumora::test
