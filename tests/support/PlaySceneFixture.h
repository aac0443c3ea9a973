#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"
#include "support/ScriptedAdService.h"
#include "support/TempDir.h"

namespace lumora::test {

// The real play scene in the headless engine on a manual clock: a fresh data folder, the save
// records reset to a new game, the build's assets, every scene registered.
//
//   LoadLevel(3)   builds "scn_play" for level 3 and runs its first frame (level start done)
//   StartLevel(3)  the same, then runs until the first deal opens play (gameState PLAYING)
class PlaySceneFixture : public ::testing::Test {
protected:
    PlaySceneFixture() {
        GameManager::ResetForTests(dir_.path());
        LevelManager::currentStage = 0;
        app_ = std::make_unique<HeadlessApp>(HeadlessApp::Options::For(dir_.path(), LUMORA_TEST_ASSETS_DIR));
        Scenes::RegisterAll(engine());
    }

    HeadlessApp& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    const TempDir& dir() const { return dir_; }
    LogCapture& log() { return log_; }

    // The live controller of the play scene (fails the test when there is none).
    GameplayControl& gc() {
        GameplayControl* c = GameplayControl::instance.get();
        if (!c) ADD_FAILURE() << "no GameplayControl";
        return *c;
    }

    // A level record for a test: its monsters by tier (templates and specials given or plain).
    static LevelData Record(int level, GameMode mode, std::initializer_list<EnemieTiers> tiers, bool boss = false) {
        LevelData data;
        data.level = level;
        data.gameMode = mode;
        data.bossLevel = boss;
        for (EnemieTiers t : tiers)
            data.enemies.push_back({ObjectTemplate{t == EnemieTiers::boss ? "SlimeKing" : "Slime"}, Specials::None, t});
        return data;
    }

    // Loads "scn_play" for `level` of `stage` (0-based, as level select keeps it) and runs one
    // frame, so creation and level start have run. gameState starts as level select leaves it.
    // With `record`, the battle plays that record instead of the shipped one (set after
    // creation, before level start).
    void LoadLevel(int level, int stage = 0, std::optional<LevelData> record = std::nullopt) {
        SaveChangedRecords();
        GameManager::currentLevel = level;
        LevelManager::currentStage = stage;
        GameManager::gameState = GameState::SELECT_LEVEL;
        engine().LoadSceneNow("scn_play");
        if (record) gc().levelData = std::move(record);
        app_->RunFrames(1);
    }
    void LoadLevel(const LevelData& record) { LoadLevel(record.level, 0, record); }

    // LoadLevel, then runs until play opens (3 s of real time after the first deal); false if
    // it did not within `maxSeconds`.
    bool StartLevel(int level, int stage = 0, double maxSeconds = 6.0) {
        LoadLevel(level, stage);
        return app_->RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, maxSeconds);
    }
    bool StartLevel(const LevelData& record, double maxSeconds = 6.0) {
        LoadLevel(record);
        return app_->RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, maxSeconds);
    }

    // The definitions holder loads the save records from disk when the first scene starts, so
    // a record a test changed in memory beforehand is written first, as the game would have
    // saved it. Records still at their reset (empty) values are left alone: the loader then
    // creates the new-game defaults itself.
    static void SaveChangedRecords() {
        if (!(GameManager::gameSaveData == GameSaveData{})) GameManager::SaveGameData();
        if (!(GameManager::cardAtkData == CardAtkData{})) GameManager::SaveCardAtkData();
        if (!(GameManager::outfitData == Outfits{})) GameManager::SaveOutfitData();
        if (!(GameManager::weaponData == Weapons{})) GameManager::SaveWeaponData();
        if (!(GameManager::characterData == Characters{})) GameManager::SaveCharacterData();
    }

    void RunSeconds(double seconds) { app_->RunSeconds(seconds); }
    void RunFrames(int frames) { app_->RunFrames(frames); }
    bool Tap(GameObject* object) { return app_->Tap(object); }
    bool Tap(const std::string& objectName) { return app_->Tap(engine().Find(objectName)); }
    // Clicks a button found by object name, as a tap on it would.
    bool Click(const std::string& objectName) {
        GameObject* o = engine().Find(objectName);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b) return false;
        b->Click();
        return true;
    }

    // The first playable card of a kind, or nullptr.
    Card* FindCard(CardType type) {
        for (const auto& ref : gc().listCardActive)
            if (Card* c = ref.get(); c && c->type() == type) return c;
        return nullptr;
    }

    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    std::string TextOf(const Ref<Text>& t) const { return t ? t->text : std::string("<none>"); }

    // The advertising service of this engine as a scripted one, put in on first use (the
    // play scene's advertising control reaches the service at each request).
    ScriptedAdService& ads() {
        auto* s = dynamic_cast<ScriptedAdService*>(engine().services()->ads.get());
        return s ? *s : ScriptedAdService::Install(engine());
    }

private:
    TempDir dir_;
    LogCapture log_;
    std::unique_ptr<HeadlessApp> app_;
};

}  // namespace lumora::test
