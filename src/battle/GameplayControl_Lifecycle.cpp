// Creation, level start, progress through the level, loss and continue, the player's requests,
// volume and the outfit shield; the hp, monsterHp and playerShieldLevel properties.
#include <fmt/format.h>

#include <string>
#include <utility>

#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "frontend/AudioManager.h"
#include "heroes/CharacterManagerMaster.h"
#include "frontend/LevelManager.h"
#include "frontend/LoadSceneFading.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/services/Services.h"
#include "platform/core/Saturate.h"

namespace lumora {

Ref<GameplayControl> GameplayControl::instance;

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// ---- Properties ----

void GameplayControl::SetHp(int value) {
    if (value <= 0) {
        GameOver(LossCause::HitPoints);
        _hp = 0;
    } else {
        _hp = value;
    }
    SetText(tHp, std::to_string(_hp));
    if (Slider* s = playerHPSlider.get()) s->SetValue(static_cast<float>(_hp));
}

void GameplayControl::SetMonsterHp(int value) {
    if (value <= 0) {
        const bool wasAlive = _monsterHp > 0;
        _monsterHp = 0;
        // A second hit landing on a monster already at 0 (an instant kill while a hero's hit is
        // pending) must not start a second death.
        if (wasAlive && monster) {
            const int enemies = levelData ? static_cast<int>(levelData->enemies.size()) : 0;
            if (round + 1 >= enemies) DecideWin();
            if (Character* c = monster->characterControl.get()) c->Death();
        }
    } else {
        _monsterHp = value;
    }
    SetText(tMonsterHp, std::to_string(_monsterHp));
    if (Slider* s = monsterHPSlider.get()) s->SetValue(static_cast<float>(_monsterHp));
}

void GameplayControl::SetPlayerShieldLevel(int value) {
    _playerShieldLevel = value;
    if (value >= 0) SetText(tShieldLevel, std::to_string(value));
}

// ---- Creation and level start ----

void GameplayControl::Awake() {
    listIceCard.clear();
    listCardActive.clear();
    listCardInactive.clear();
    instance = this;
    const int stage = LevelManager::currentStage + 1;
    if (const Resources* res = engine().resources()) {
        levelData = LevelData::Load(*res, stage, GameManager::currentLevel);
    } else {
        Log::Warn("No resources: level {} has no record", GameManager::currentLevel);
        levelData.reset();
    }
}

void GameplayControl::Start() {
    if (!levelData) {
        Log::Warn("Level {} has no level record; it cannot be played", GameManager::currentLevel);
        return;
    }
    const GameSaveData& save = GameManager::gameSaveData;

    // 1. statistics
    if (Services* services = engine().services(); services && services->analytics)
        services->analytics->CustomEvent("Level " + std::to_string(levelData->level) + " Started");

    // 2. power-up counts
    SetText(checkerText, std::to_string(save.peak));
    SetText(matchText, std::to_string(save.match));
    SetText(healText, std::to_string(save.heal));
    SetText(killText, std::to_string(save.kill));

    // 3. volumes
    musicVol = save.musicVolume;
    soundEffectVol = save.soundEffectVolume;
    if (Slider* s = musicVolSlider.get()) s->SetValue(musicVol);
    if (Slider* s = soundEffectSlider.get()) s->SetValue(soundEffectVol);

    // 4. power-ups locked for the first seconds
    StartCoroutine(PowerUpWait(5.0f), "PowerUpWait");

    // 5. battle music
    if (AudioManager* audio = AudioManager::instance.get(); audio && audio->listAudioStruct.size() > 1)
        StartCoroutine(audio->CrossFade(audio->listAudioStruct[1].clip, 0.5f, 0.5f), "CrossFade");

    // 6. captions
    const std::string caption = "Level " + std::to_string(GameManager::currentLevel);
    SetText(tLevel, caption);
    SetText(pauseLevelText, caption);

    // 7. party hit points
    SetHp(save.playerHP);
    if (Slider* s = playerHPSlider.get()) {
        s->SetMaxValue(static_cast<float>(_hp));
        s->SetValue(static_cast<float>(_hp));
    }

    // 8. level progress bar
    const int enemies = static_cast<int>(levelData->enemies.size());
    if (Slider* s = levelSlider.get()) s->SetMaxValue(static_cast<float>(enemies));
    SetText(totalMonsterText, std::to_string(enemies));

    // 9. bar marks
    float x1 = -200.0f, x2 = -200.0f;
    if (enemies == 2) {
        x1 = 0.0f;
        x2 = -200.0f;
    } else if (enemies == 3) {
        x1 = -67.0f;
        x2 = 66.0f;
    }
    if (GameObject* m = sliderMark1.get()) m->transform.localPosition = {x1, 14.0f, 0.0f};
    if (GameObject* m = sliderMark2.get()) m->transform.localPosition = {x2, 14.0f, 0.0f};

    // 10. first monster
    CreateEnemy();

    // 11. shield from the outfits
    SetPlayerShieldLevel(OutfitShieldEffect());

    // 12. the deal; it opens play
    StartCoroutine(CreateBoard(false), "CreateBoard");
}

// ---- Progress through the level ----

void GameplayControl::UpdateLevelSlider() {
    ++round;
    SetText(currentMonsterText, std::to_string(round));
    StartCoroutine(LevelSliderUpdate(), "LevelSliderUpdate");
}

Routine GameplayControl::LevelSliderUpdate() {
    while (levelSlider && !(levelSlider->value() > static_cast<float>(round))) {
        Slider* s = levelSlider.get();
        s->SetValue(s->value() + 0.02f);
        if (s->value() == s->maxValue()) {
            if (Image* img = levelCompleteImage.get()) img->sprite = levelCompleteSprite;
            if (Text* t = levelCompletText.get()) t->color = levelCompleteTextColor;
        }
        co_await WaitSeconds(0.01f);
    }
}

void GameplayControl::RemoveAllEnemyStatusIcons() {
    poisonedTurns = 0;
    bleedingTurns = 0;
    witheringTurns = 0;
    Show(enemyPoisonedIcon, false);
    Show(enemyBleedingIcon, false);
    Show(enemyWitheringIcon, false);
}

void GameplayControl::NextEnemy() {
    GameManager::gameState = GameState::CHANGING_ENEMY;
    RemoveAllEnemyStatusIcons();
    const int enemies = levelData ? static_cast<int>(levelData->enemies.size()) : 0;
    if (round >= enemies) {
        Log::Write("Level Complete");
        Invoke("LevelComplete", 0.0f, [this] { LevelComplete(); });
        return;
    }
    CreateEnemy();
    GameManager::gameState = GameState::PLAYING;
}

void GameplayControl::DecideWin() {
    if (battleWon_ || battleLost()) return;
    Log::Write("The last monster is beaten: the battle is won");
    battleWon_ = true;
    StopLevelTimer();
}

void GameplayControl::LevelComplete() {
    if (battleLost()) {
        // The loss came first; the win waits for a continue (game time stands still under the
        // lose popup, so this runs again only once play resumes) or goes with the scene.
        Log::Write("LevelComplete waits: the battle is lost");
        Invoke("LevelComplete", 0.1f, [this] { LevelComplete(); });
        return;
    }
    if (GameManager::gameState == GameState::WIN) return;  // completes once
    battleWon_ = true;
    levelCompleted_ = true;
    StopLevelTimer();
    RewardPlayer();
    GameManager::gameState = GameState::WIN;
    // After the last level there is nothing to play next: the popup says more are coming.
    const bool hasNext = StageOfLevel(GameManager::currentLevel + 1) >= 0;
    Show(nextButton, hasNext);
    Show(moreLevelsText, !hasNext);
    Show(winPopup, true);
}

// ---- Loss and continue ----

void GameplayControl::GameOver(LossCause cause) {
    // The killing hit on the last monster decided the battle, or a loss is already on show: a
    // second route to a loss (a tick, a timer, a hit in the same moments) changes nothing.
    if (battleWon_) {
        Log::Write("GameOver refused: the battle is won");
        return;
    }
    if (battleLost()) {
        Log::Write("GameOver refused: the battle is already lost");
        return;
    }
    lossCause_ = cause;
    Log::Write("GameOver Activated");
    if (continueUsed) Show(continueGO, false);
    GameManager::gameState = GameState::LOSE;
    const GameMode mode = levelData ? levelData->gameMode : GameMode::None;
    // The offer names what the continue gives: health when the hit points ran out, and in a
    // limited level always more time or turns.
    const bool health = cause == LossCause::HitPoints;
    switch (mode) {
        case GameMode::Timed:
            SetText(continueText, health ? "Continue where you died with\n25% health recovered\nand 20 seconds added to timer"
                                         : "Continue where you died with\n20 seconds added to timer");
            break;
        case GameMode::Turns:
            SetText(continueText, health ? "Continue where you died with\n25% health recovered\nand 5 more turns added"
                                         : "Continue where you died with\n5 more turns added");
            break;
        case GameMode::None:
            SetText(continueText, "Continue where you died with\n25% health recovered");
            break;
    }
    Show(losePopup, true);
}

bool GameplayControl::OutOfTurns() const {
    if (battleWon_) return false;  // the turn limit stopped at the killing hit
    return levelData && levelData->gameMode == GameMode::Turns && turnsLeft <= 0;
}

void GameplayControl::Continue_Gem() {
    // A second tap after the continue (or one with no loss on show) must not spend again.
    if (!battleLost() || GameManager::gameSaveData.gem < 2) return;
    ManageGems(2, true);
    Continue();
}

void GameplayControl::Continue_Watch() { ShowRewardedAd("Continue"); }

void GameplayControl::Continue_Watch_Complete() { Continue(); }

void GameplayControl::Continue() {
    if (!battleLost()) {
        Log::Write("Continue ignored: the battle is not lost");
        return;
    }
    lossCause_ = LossCause::None;
    Show(losePopup, false);
    continueUsed = true;
    GameManager::gameState = GameState::PLAYING;
    // The lose popup stopped game time; play resumes with it running again.
    engine().time().timeScale = 1.0f;
    const int quarter = GameManager::gameSaveData.playerHP / 4;
    const GameMode mode = levelData ? levelData->gameMode : GameMode::None;
    switch (mode) {
        case GameMode::Timed:
            // 20 s of play added to what was left, plus the 3 s the board is then shown face up:
            // a continue never leaves less time than the player had (23 s when lost by time).
            StartLevelTimer((timeLeft_ > 0 ? timeLeft_ : 0) + 23);
            if (_hp == 0) SetHp(quarter);
            break;
        case GameMode::Turns:
            turnsLeft = (turnsLeft > 0 ? turnsLeft : 0) + 5;
            SetText(gameModeUICounterText, TwoDigits(turnsLeft));
            if (_hp == 0) SetHp(quarter);
            break;
        case GameMode::None:
            SetHp(quarter);
            break;
    }
    StartCoroutine(RevealBoardPU(), "RevealBoardPU");
}

// ---- Requests ----

void GameplayControl::Pause(bool pause) {
    engine().time().timeScale = pause ? 0.0f : 1.0f;
    Show(pausePopup, pause);
}

void GameplayControl::MenuClick() {
    engine().time().timeScale = 1.0f;
    LoadSceneFading::LoadScene("scn_menu");
}

void GameplayControl::NextClick() {
    // Once the faded load has started, a second tap must not raise the level again.
    if (LoadSceneFading::Pending()) return;
    if (GameManager::currentLevel >= GameManager::gameSaveData.maxLevel) return;
    // No record for the next level (the last level was won): nothing is saved or loaded.
    const int level = GameManager::currentLevel + 1;
    const int stage = StageOfLevel(level);
    if (stage < 0) {
        Log::Write(fmt::format("Level {} does not exist yet: more levels coming", level));
        return;
    }
    GameManager::currentLevel = level;
    engine().time().timeScale = 1.0f;
    if (SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings))
        GameManager::LoadLevelData(level);
    else
        GameManager::SaveLevelCoins(level, CoinsAmount(), 1);
    // Past the last level of a stage the next record lives in the next stage's folder.
    LevelManager::currentStage = stage;
    LoadSceneFading::LoadScene("scn_play");
}

int GameplayControl::StageOfLevel(int level) const {
    const Resources* res = engine().resources();
    if (!res) return -1;
    for (const int stage : {LevelManager::currentStage, LevelManager::currentStage + 1})
        if (res->Exists(LevelData::ResourcePath(stage + 1, level), ".json")) return stage;
    return -1;
}

void GameplayControl::GiveUp(bool sure) {
    if (!sure) {
        Show(giveUpPanel, true);
        return;
    }
    if (LoadSceneFading::Pending()) return;  // a faded load is already leaving this scene
    engine().time().timeScale = 1.0f;
    engine().LoadScene("scn_menu");
}

void GameplayControl::ResetLevel(bool sure) {
    if (!sure) {
        Show(restartLevelPanel, true);
        return;
    }
    if (LoadSceneFading::Pending()) return;  // a faded load is already leaving this scene
    engine().time().timeScale = 1.0f;
    engine().LoadScene(engine().activeScene());
}

bool GameplayControl::AnyTutorialOpen() const {
    for (const Ref<GameObject>* panel : {&swapTut, &iceTut, &mudTut, &poisonTut, &bleedTut, &witherTut, &introGO})
        if (*panel && (*panel)->activeSelf()) return true;
    return false;
}

void GameplayControl::IntroComplete() {
    // One level can open several panels at once (a tutorial per special, the intro): game time
    // stays stopped until the last of them is closed.
    if (AnyTutorialOpen()) return;
    engine().time().timeScale = 1.0f;
}

// ---- Volume ----

void GameplayControl::SetMusicLevel(float sliderValue) {
    engine().mixer().SetFloat(AudioManager::kMusicParam, AudioManager::SliderToDecibels(sliderValue));
    musicVol = sliderValue;
}

void GameplayControl::SetSoundEffectLevel(float sliderValue) {
    engine().mixer().SetFloat(AudioManager::kSoundParam, AudioManager::SliderToDecibels(sliderValue));
    soundEffectVol = sliderValue;
}

void GameplayControl::SaveVolume() {
    GameManager::gameSaveData.musicVolume = musicVol;
    GameManager::gameSaveData.soundEffectVolume = soundEffectVol;
    GameManager::SaveGameData();
}

// ---- Shield from outfits ----

int GameplayControl::OutfitShieldEffect() {
    const CharacterManagerMaster* inventory = CharacterManagerMaster::instance.get();
    if (!inventory) {
        Log::Warn("No equipment inventory: the outfits give no shield");
        return 0;
    }
    const Characters& heroes = GameManager::characterData;
    const std::pair<const char*, const CharacterData*> party[] = {
        {"warrior", &heroes.warrior}, {"archer", &heroes.archer}, {"axeman", &heroes.axeman}};
    int shield = 0;
    for (const auto& [who, hero] : party) {
        const OutfitData* worn = nullptr;
        for (const OutfitData* o : inventory->listUnlockedOutfits)
            if (o && o->pathName == hero->outfit) {
                worn = o;
                break;
            }
        if (!worn) {
            // Not an owned outfit: it gives no shield.
            Log::Warn("The {}'s outfit {} is not owned; it adds no shield", who, hero->outfit);
            continue;
        }
        shield = SaturatingAdd(shield, worn->shield);
    }
    return shield;
}

}  // namespace lumora
