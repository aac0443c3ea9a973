// The whole road with the real scenes in the headless app: splash, menu, level select, the
// level popup, a battle won by tapping cards like a player (faces remembered as the cards show
// them), the win popup, back to level select with the next level open, checked on the saved
// records; and the other ways out of a battle (defeat, pause).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "frontend/LevelButton.h"
#include "frontend/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class RoadTest : public ::testing::Test {
protected:
    RoadTest() {
        GameManager::ResetForTests(dir_.path());
        LevelManager::currentStage = 0;
        app_ = std::make_unique<HeadlessApp>(HeadlessApp::Options::For(dir_.path(), LUMORA_TEST_ASSETS_DIR));
        Scenes::RegisterAll(app_->engine());
    }

    Engine& engine() { return app_->engine(); }
    HeadlessApp& app() { return *app_; }
    bool InScene(const std::string& name) { return engine().activeScene() == name; }
    bool RunUntilScene(const std::string& name, double seconds) {
        return app_->RunUntil([&] { return InScene(name); }, seconds);
    }
    bool Shown(const std::string& name) {
        GameObject* o = engine().Find(name);
        return o && o->activeInHierarchy();
    }
    bool TapNamed(const std::string& path) {
        GameObject* o = engine().Find(path);
        return o && app_->Tap(o);
    }

    // Splash -> menu -> level select.
    void ToLevelSelect() {
        engine().LoadSceneNow(Scenes::kSplash);
        app_->RunSeconds(1.9);
        ASSERT_TRUE(InScene(Scenes::kSplash)) << "the splash holds for two seconds";
        ASSERT_TRUE(RunUntilScene(Scenes::kMenu, 0.3));
        ASSERT_TRUE(TapNamed("PlayButton"));
        ASSERT_TRUE(RunUntilScene(Scenes::kSelectLevel, 2.0));
        app_->RunFrames(2);
    }

    // Level select -> popup of `level` -> its play button -> the battle, until play opens.
    void StartLevelFromSelect(int level) {
        ASSERT_TRUE(TapNamed("Level" + std::to_string(level)));
        ASSERT_TRUE(Shown("LevelPopup"));
        ASSERT_TRUE(TapNamed("LevelPopup/PlayButton"));
        ASSERT_TRUE(RunUntilScene(Scenes::kPlay, 0.5));
        ASSERT_TRUE(app_->RunUntil(
            [&] {
                CloseTutorials();
                Observe();
                return GameManager::gameState == GameState::PLAYING;
            },
            8.0));
    }

    // Tutorials stop game time until closed; close any that is up, as a player would.
    void CloseTutorials() {
        for (const char* panel : {"IntroGO", "IceTut", "SwapTut", "MudTut", "PoisonTut", "BleedTut", "WitherTut"})
            if (Shown(panel)) TapNamed(std::string(panel) + "/CloseButton");
    }

    // What a player sees: the face of every card currently showing it.
    void Observe() {
        GameplayControl* gc = GameplayControl::instance.get();
        if (!gc) return;
        for (const auto& ref : gc->listCardActive) {
            Card* card = ref.get();
            if (!card || !card->activeCard || !card->activeCard->activeInHierarchy() || card->IsAnimating()) continue;
            if (card->currentIcon) faces_[card->gameObject()->name] = card->currentIcon->sprite.sheet;
        }
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            app_->RunFrames(1);
            CloseTutorials();
            Observe();
        }
    }

    // The board is waiting for a first card: play open, nothing turning.
    bool Ready() {
        GameplayControl* gc = GameplayControl::instance.get();
        if (!gc || GameManager::gameState != GameState::PLAYING || !gc->canFlipCard || gc->choosingCard) return false;
        for (const auto& ref : gc->listCardActive)
            if (Card* c = ref.get(); c && (c->IsAnimating() || c->faceType() == CardFaceType::FACE_UP)) return false;
        return true;
    }

    std::vector<Card*> Playable() {
        std::vector<Card*> out;
        if (GameplayControl* gc = GameplayControl::instance.get())
            for (const auto& ref : gc->listCardActive)
                if (Card* c = ref.get(); c && c->faceType() == CardFaceType::FACE_DOWN && c->iceCardLevel() == 0)
                    out.push_back(c);
        return out;
    }

    std::string FaceOf(Card* c) {
        auto it = faces_.find(c->gameObject()->name);
        return it == faces_.end() ? std::string() : it->second;
    }

    // Taps one card and waits until its face has shown.
    void TapCard(Card* card) {
        app_->Tap(card->gameObject());
        for (int i = 0; i < 90 && (card->IsAnimating() || card->faceType() != CardFaceType::FACE_UP); ++i) Step();
        Observe();
    }

    // One turn from memory: a remembered pair if there is one, else an unseen card and, if its
    // face matches a remembered one, that card.
    void PlayTurn() {
        std::vector<Card*> cards = Playable();
        std::map<std::string, Card*> seen;
        for (Card* c : cards) {
            const std::string face = FaceOf(c);
            if (face.empty()) continue;
            if (auto it = seen.find(face); it != seen.end()) {
                TapCard(it->second);
                TapCard(c);
                ++pairsTapped_;
                return;
            }
            seen[face] = c;
        }
        Card* unseen = nullptr;
        for (Card* c : cards)
            if (FaceOf(c).empty()) unseen = unseen ? unseen : c;
        Card* first = unseen ? unseen : cards.front();
        TapCard(first);
        const std::string face = FaceOf(first);
        for (Card* c : Playable())
            if (c != first && FaceOf(c) == face) {
                TapCard(c);
                ++pairsTapped_;
                return;
            }
        for (Card* c : Playable())
            if (c != first && FaceOf(c).empty()) {
                TapCard(c);
                return;
            }
        for (Card* c : Playable())
            if (c != first) {
                TapCard(c);
                return;
            }
    }

    // Plays until the win popup shows; false when it did not within `maxTurns`.
    bool PlayUntilWon(int maxTurns) {
        for (int turn = 0; turn < maxTurns; ++turn) {
            for (int i = 0; i < 600 && !Ready() && !WinShown(); ++i) Step();
            if (WinShown()) return true;
            if (!Ready() || Playable().size() < 2) {
                Step(30);
                continue;
            }
            PlayTurn();
        }
        return WinShown();
    }

    bool WinShown() {
        GameplayControl* gc = GameplayControl::instance.get();
        return gc && gc->winPopup && gc->winPopup->activeInHierarchy();
    }

    std::optional<LevelSaveData> SavedLevel(int level) {
        return SaveStore::Load<LevelSaveData>(GameManager::LevelKey(level), SaveStore::kDefaultFile,
                                              GameManager::saveSettings);
    }
    std::optional<GameSaveData> SavedMain() {
        return SaveStore::Load<GameSaveData>(GameManager::kGameDataSlot.key, GameManager::kGameDataSlot.file,
                                             GameManager::saveSettings);
    }

    LevelButton* Button(int level) {
        GameObject* o = engine().Find("Level" + std::to_string(level));
        return o ? o->GetComponent<LevelButton>() : nullptr;
    }

    TempDir dir_;
    LogCapture log_;
    std::unique_ptr<HeadlessApp> app_;
    std::map<std::string, std::string> faces_;
    int pairsTapped_ = 0;
};

TEST_F(RoadTest, SplashToVictoryAndBackToLevelSelectWithTheNextLevelOpen) {
    ToLevelSelect();
    ASSERT_FALSE(SavedLevel(1));
    ASSERT_NE(Button(2), nullptr);
    EXPECT_FALSE(engine().Find("Level2")->GetComponent<lumora::Button>()->interactable);

    StartLevelFromSelect(1);
    ASSERT_TRUE(GameplayControl::instance);
    ASSERT_EQ(GameplayControl::instance->levelData->level, 1);
    EXPECT_EQ(faces_.size(), 25u) << "the deal shows every card's face";

    ASSERT_TRUE(PlayUntilWon(80)) << "pairs tapped: " << pairsTapped_;
    EXPECT_GE(pairsTapped_, 1);

    // Saved at the win: level 1 complete with its stars, level 2 unlocked.
    const auto level1 = SavedLevel(1);
    ASSERT_TRUE(level1);
    EXPECT_TRUE(level1->complete);
    EXPECT_GE(level1->stars, 1);
    EXPECT_LE(level1->stars, 3);
    const auto main = SavedMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->maxLevel, 2);

    // Win popup -> menu (faded) -> level select: level 1 complete, level 2 open.
    ASSERT_TRUE(TapNamed("WinPopup/MenuButton"));
    ASSERT_TRUE(RunUntilScene(Scenes::kMenu, 2.0));
    app_->RunFrames(2);
    ASSERT_TRUE(TapNamed("PlayButton"));
    ASSERT_TRUE(RunUntilScene(Scenes::kSelectLevel, 2.0));
    app_->RunFrames(2);
    GameObject* level2 = engine().Find("Level2");
    ASSERT_NE(level2, nullptr);
    EXPECT_TRUE(level2->GetComponent<lumora::Button>()->interactable);
    EXPECT_EQ(level2->GetComponent<Image>()->sprite.sheet, "UI/Button");  // levelOn
    EXPECT_EQ(engine().Find("Level1")->GetComponent<Image>()->sprite.sheet, "UI/ButtonGreen");
    EXPECT_FALSE(engine().Find("Level3")->GetComponent<lumora::Button>()->interactable);

    // And the next level starts from there.
    StartLevelFromSelect(2);
    EXPECT_EQ(GameplayControl::instance->levelData->level, 2);
    EXPECT_EQ(SavedLevel(2)->gold, 120);
}

TEST_F(RoadTest, WinPopupNextStartsTheNextLevel) {
    ToLevelSelect();
    StartLevelFromSelect(1);
    ASSERT_TRUE(PlayUntilWon(80));
    ASSERT_TRUE(TapNamed("WinPopup/NextButton"));
    ASSERT_TRUE(app().RunUntil(
        [&] { return GameplayControl::instance && GameplayControl::instance->levelData &&
                     GameplayControl::instance->levelData->level == 2; },
        3.0));
    EXPECT_EQ(GameManager::currentLevel, 2);
    ASSERT_TRUE(SavedLevel(2));
}

TEST_F(RoadTest, PauseLeadsToReplayOrLevelSelectAndDefeatToContinueOrGiveUp) {
    ToLevelSelect();
    StartLevelFromSelect(1);
    Ref<GameplayControl> first = GameplayControl::instance;  // empties when its scene goes

    // Pause -> replay: the same level again, through the fade.
    ASSERT_TRUE(TapNamed("PauseButton"));
    app_->RunFrames(1);
    ASSERT_TRUE(Shown("PausePopup"));
    ASSERT_TRUE(TapNamed("PausePopup/ReplayButton"));
    ASSERT_TRUE(TapNamed("RestartLevelPanel/YesButton"));
    ASSERT_TRUE(app().RunUntil([&] { return GameplayControl::instance && !first; }, 2.0));
    EXPECT_EQ(GameManager::currentLevel, 1);
    EXPECT_EQ(engine().time().timeScale, 1.0f);

    // Pause -> level select.
    app_->RunSeconds(1.0);
    GameplayControl::instance->Pause(true);
    app_->RunFrames(1);
    ASSERT_TRUE(TapNamed("PausePopup/MenuButton"));
    ASSERT_TRUE(TapNamed("LeaveLevelPanel/YesButton"));
    ASSERT_TRUE(RunUntilScene(Scenes::kSelectLevel, 2.0));

    // Defeat -> the continue offer, then give up -> menu.
    app_->RunFrames(2);
    StartLevelFromSelect(1);
    GameplayControl::instance->SetHp(0);
    ASSERT_TRUE(app().RunUntil([&] { return Shown("LosePopup"); }, 3.0));
    EXPECT_TRUE(Shown("LosePopup/ContinueGO"));
    ASSERT_TRUE(TapNamed("LosePopup/GiveUpButton"));
    ASSERT_TRUE(TapNamed("GiveUpPanel/YesButton"));
    ASSERT_TRUE(RunUntilScene(Scenes::kMenu, 1.0));
    app_->RunFrames(1);
    EXPECT_EQ(GameManager::gameState, GameState::MENU);
    // Nothing was won on the way.
    ASSERT_TRUE(SavedLevel(1));
    EXPECT_FALSE(SavedLevel(1)->complete);
    EXPECT_EQ(SavedMain()->maxLevel, 1);
}

}  // namespace
}  // namespace lumora::test
