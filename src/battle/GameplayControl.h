#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/Arena.h"
#include "data/LevelData.h"
#include "data/GameTypes.h"
#include "economy/RewardedVideoReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace lumora {

class Card;

// The one controller of the play scene: the state of a battle and every operation on it.
// Its implementation is split by concern:
//   GameplayControl_Lifecycle.cpp  creation, level start, progress, loss and continue, requests,
//                                  volume, outfit shield, the hp/monsterHp/shield properties
//   GameplayControl_Monsters.cpp   monster creation, board damage figure, time and turn limits
//   GameplayControl_Board.cpp      the deal and the board reset
//   GameplayControl_Matching.cpp   the turnCount property (per-turn bookkeeping)
//   GameplayControl_Specials.cpp   the monster's turn, its special skills and icons
//   GameplayControl_PowerUps.cpp   the four power-ups and their counters
//   GameplayControl_Rewards.cpp    level rewards, currency and hit-point operations
// Fields scene-wired by the play scene assembly are marked (scene).
class GameplayControl : public Component, public Arena, public RewardedVideoReceiver {
public:
    std::optional<LevelData> levelData;  // the level being played; empty when it has no record
    bool canFlipCard = true;
    static Ref<GameplayControl> instance;
    Ref<Card> choosingCard;
    std::vector<Ref<Card>> listCardActive;
    std::vector<Ref<Card>> listCardInactive;
    Ref<Text> tMonsterTurnCount;  // (scene)

private:
    int _hp = 0;

public:
    std::vector<Ref<Card>> listIceCard;  // a card may stand in it more than once
    bool isLastTurnMatch = false;
    Ref<GameObject> boardBackground;  // (scene)
    Ref<GameObject> row0;  // (scene) card rows
    Ref<GameObject> row1;
    Ref<GameObject> row2;
    Ref<GameObject> row3;
    Ref<GameObject> row4;
    Ref<Text> tLevel;  // (scene)
    int specialAmount = 0;
    Specials currentSpecial = Specials::None;
    Ref<Slider> levelSlider;          // (scene) level progress bar
    Sprite levelCompleteSprite;       // (scene)
    Ref<Image> levelCompleteImage;    // (scene)
    Ref<Text> levelCompletText;       // (scene)
    // (scene) the "Win" label's colour once the bar is full: light, as it stands on the night sky.
    Color levelCompleteTextColor = Color::Hex(0xFFD86A);
    Ref<Slider> playerHPSlider;       // (scene)
    Ref<Slider> monsterHPSlider;      // (scene)
    Ref<Text> checkerText;   // (scene) reveal power-up
    Ref<Button> checkerBtn;
    Ref<Text> matchText;     // (scene) next-card power-up
    Ref<Button> matchBtn;
    Ref<Text> healText;      // (scene) potion power-up
    Ref<Button> healBtn;
    Ref<Text> killText;      // (scene) instant-kill power-up
    Ref<Button> killBtn;
    Ref<GameObject> gameModeUI;        // (scene) mode panel
    Ref<Text> gameModeUITypeText;      // (scene)
    Ref<Text> gameModeUICounterText;   // (scene)
    Ref<GameObject> winPopup;    // (scene)
    Ref<GameObject> losePopup;   // (scene)
    Ref<GameObject> pausePopup;  // (scene)

private:
    int _monsterHp = 0;

public:
    int turnsLeft = 0;

private:
    int _turnCount = 0;

public:
    Ref<GameObject> poisonIcon;     // (scene) party status icons
    Ref<GameObject> bleedingIcon;
    Ref<GameObject> witheringIcon;
    Ref<Text> tShieldLevel;  // (scene)

private:
    int _playerShieldLevel = 0;

public:
    Ref<GameObject> monsterPos;  // (scene)
    Ref<Text> totalMonsterText;    // (scene)
    Ref<Text> currentMonsterText;  // (scene)
    Ref<GameObject> bossBattleGO;  // (scene) boss banner
    Ref<GameObject> rewardTransform;   // (scene) parent of the reward boxes
    ObjectTemplate rewardItemGO;       // (scene) reward box template
    Ref<GameObject> doubleRewards;     // (scene)
    Ref<GameObject> recollectRewards;  // (scene)
    std::vector<Ref<GameObject>> rewardBoxes;
    Ref<GameObject> enemySwapIcon;    // (scene) the icon naming the monster's special
    Ref<GameObject> enemyIceIcon;
    Ref<GameObject> enemyRemoveIcon;
    Ref<GameObject> enemyPoisonIcon;
    Ref<GameObject> enemyBleedIcon;
    Ref<GameObject> enemyWitherIcon;
    Ref<Text> pauseLevelText;  // (scene)
    Ref<GameObject> swapTut;   // (scene) tutorial panels
    Ref<GameObject> iceTut;
    Ref<GameObject> mudTut;
    Ref<GameObject> poisonTut;
    Ref<GameObject> bleedTut;
    Ref<GameObject> witherTut;
    Ref<GameObject> introGO;
    Ref<GameObject> sliderMark1;  // (scene) marks on the level progress bar
    Ref<GameObject> sliderMark2;
    Ref<GameObject> noMoreMovesText;  // (scene)
    Ref<GameObject> nextButton;       // (scene) the win popup's Next
    Ref<GameObject> moreLevelsText;   // (scene) shown in its place after the last level
    Ref<Text> continueText;       // (scene)
    Ref<GameObject> continueGO;   // (scene)

private:
    bool continueUsed = false;

public:
    float musicVol = 1.0f;
    float soundEffectVol = 1.0f;
    Ref<Slider> musicVolSlider;     // (scene)
    Ref<Slider> soundEffectSlider;  // (scene)
    Ref<GameObject> giveUpPanel;        // (scene)
    Ref<GameObject> restartLevelPanel;  // (scene)
    Ref<GameObject> leaveLevelPanel;    // (scene) asks before the pause popup's way to level select

    // ---- Properties (setters update the screen) ----
    int hp() const override { return _hp; }
    void SetHp(int value) override;
    int monsterHp() const override { return _monsterHp; }
    void SetMonsterHp(int value) override;
    int turnCount() const { return _turnCount; }
    void SetTurnCount(int value);  // per-turn bookkeeping; at 0 during play, the monster's turn
    int playerShieldLevel() const override { return _playerShieldLevel; }
    void SetPlayerShieldLevel(int value) override;

    bool isContinueUsed() const { return continueUsed; }
    // How the battle stands. The killing hit on the last monster wins it: from then on no timer,
    // turn limit, status tick or monster hit can lose it. GameOver loses it until a continue;
    // lossCause() says what lost it (None while it is not lost).
    bool battleWon() const override { return battleWon_; }
    // The level is complete (its rewards paid, the win popup on show): a pair still resolving
    // then applies its effect but leaves the battle's state at WIN, and no new board is dealt.
    bool levelCompleted() const { return levelCompleted_; }
    bool battleLost() const override { return lossCause_ != LossCause::None; }
    LossCause lossCause() const { return lossCause_; }
    // Whether leaving now throws away a battle that could still go on: one in play, or one lost
    // with its continue still on offer. Every way out asks first then, and none asks otherwise.
    bool LeavingLosesProgress() const { return !battleWon_ && (!battleLost() || !continueUsed); }
    // Seconds the level timer showed last (it keeps its value once the timer stops).
    int timeLeft() const { return timeLeft_; }
    // A Turns level whose turns are used up: turnsLeft 0 or less (a kill on the last turn can
    // take it below 0, and a test for exactly 0 would then never end the level). The
    // out-of-turns checks after a mismatch and after a hero's hit use this.
    bool OutOfTurns() const override;
    // The level timer running now, if any (one at a time).
    const RoutineHandle& levelTimer() const { return levelTimer_; }

    // ---- Hooks ----
    void Awake() override;  // creation
    void Start() override;  // level start
    void Update() override;  // watches for a board that can no longer go on
    FrameWork QuietFrameWork() const override { return StallWatchDue() ? FrameWork::Acts : FrameWork::IdleUntilEvent; }
    // The watch would deal anew in this frame.
    bool StallWatchDue() const;

    // ---- Level progress, loss, continue, requests, volume, shield (Lifecycle) ----
    int EnemyCount() const override;
    void NextEnemy() override;
    void UpdateLevelSlider() override;
    Routine LevelSliderUpdate();
    void RemoveAllEnemyStatusIcons() override;
    void LevelComplete() override;
    void GameOver(LossCause cause) override;
    void Continue_Gem();
    void Continue_Watch();
    void Continue_Watch_Complete() override;
    void Continue();
    int OutfitShieldEffect();
    void Pause(bool pause);
    void MenuClick();
    void NextClick();
    // The stage (0-based, as level select keeps it) whose folder holds the record of `level`:
    // the current stage's, else the next one's; -1 when no record exists (past the last level).
    int StageOfLevel(int level) const;
    void GiveUp(bool sure);
    void ResetLevel(bool sure);
    void IntroComplete();
    void SetMusicLevel(float sliderValue);
    void SetSoundEffectLevel(float sliderValue);
    void SaveVolume();

    // ---- Monsters and level limits (Monsters) ----
    void CreateEnemy();
    void BossBattleOff();
    int CurrentBoardTotalDamage();
    int GameTimerTotal();
    int GameMovesTotal();
    Routine GameTimerLevel(int time);
    // Starts GameTimerLevel(time) as the level timer, stopping the one running, if any: a level
    // never counts down twice. The first deal and Continue start the timer through this.
    void StartLevelTimer(int time);
    void StopLevelTimer();

    // ---- Board (Board) ----
    Routine CreateBoard(bool reset);
    void ResetBoard();
    void NoMoreMoves();
    // True when the wild card is the only playable card left: no pair can be completed.
    bool OnlyWildCardLeft() const;
    // True when the playable cards can never be cleared: fewer than two of them are free of
    // ice (ice only thaws on a counted turn), or no two of them are of one kind (no pair left).
    bool BoardCannotGoOn() const;

    // ---- Monster's turn and special skills (Specials) ----
    void MonsterTurn();  // the monster's turn, run by SetTurnCount at 0 during play
    void RefillTurn();
    void SkillIce();
    void SkillChangePos();
    void SkillRemoveCard();
    void SkillPosionAttack();
    void SkillBleedAttack();
    void SkillWitherAttack();
    void TurnOffIcons() override;
    void RemoveEnemyIcon();

    // ---- Power-ups (PowerUps) ----
    void ClickRevealBoardPU();
    Routine RevealBoardPU();
    void ClickSelectNextCard();
    void ApplyPotion();
    void InstantKill();
    Routine PowerUpWait(float waitTime);
    void ManagePowerUps(int id, int amount);
    // The same in memory only: whoever calls it saves (see RewardPlayer).
    void CreditPowerUps(int id, int amount);

    // ---- Rewards and currency (Rewards) ----
    // Shows the level's reward boxes and, at a first win, credits the rewards in memory only:
    // the win popup records the win (GameManager::RecordWin), whose first write carries them
    // with the note of the win, so a crash never pays them without the level being recorded.
    void RewardPlayer();
    // The one-in-four bonus of a first win, credited in memory as RewardPlayer's are.
    void BonusItem();
    void WatchDoubleRewards();
    void WatchRecollectRewards();
    void DoubleRewards() override;
    void RecollectRewards() override;
    void ManageCoins(int amount, bool spend);
    void ManageGems(int amount, bool spend);
    void ManageHealth(int amount, bool spend);
    int ChestofCoinsAmount();
    int CoinsAmount();
    // Asks advertising control for the rewarded video of that type ("Double", "Recollect",
    // "Continue"); advertising control calls back the matching operation when it was watched.
    void ShowRewardedAd(const std::string& type);

private:
    RoutineHandle levelTimer_;
    bool battleWon_ = false;
    bool levelCompleted_ = false;
    LossCause lossCause_ = LossCause::None;
    int timeLeft_ = 0;
    // The killing hit on the last monster: the battle is won and the limits stop counting.
    void DecideWin();
    // True while any tutorial or intro panel is open.
    bool AnyTutorialOpen() const;
    // Seeds the shared generator from the level and round ("12" + "3" -> 123).
    void ReseedFromLevelAndRound();
    int DrawTierPercent(EnemieTiers tier);
};

}  // namespace lumora
