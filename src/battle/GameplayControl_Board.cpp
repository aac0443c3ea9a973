// The deal (CreateBoard) and the board reset (ResetBoard, NoMoreMoves).
#include <algorithm>
#include <array>
#include <string>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "battle/ShuffleList.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/io/Settings.h"

namespace lumora {

namespace {

constexpr int kRows = 5;
constexpr int kPerRow = 5;
constexpr int kBoardCards = kRows * kPerRow;

struct Tutorial {
    Specials special;
    const char* logLine;
    const char* key;
    Ref<GameObject> GameplayControl::*panel;
};

constexpr std::array<Tutorial, 6> kTutorials{{
    {Specials::Swap, "Throw Up Swap Tutorial", "SwapTutorial", &GameplayControl::swapTut},
    {Specials::Ice, "Throw Up Ice Tutorial", "IceTutorial", &GameplayControl::iceTut},
    {Specials::Mud, "Throw Up Mud Tutorial", "MudTutorial", &GameplayControl::mudTut},
    {Specials::Poison, "Throw Up Poison Tutorial", "PoisonTutorial", &GameplayControl::poisonTut},
    {Specials::Bleeding, "Throw Up Bleeding Tutorial", "BleedingTutorial", &GameplayControl::bleedTut},
    {Specials::Wither, "Throw Up Wither Tutorial", "WitherTutorial", &GameplayControl::witherTut},
}};

// Shows a panel once per installation: the stored setting under `key` remembers it, and game
// time stands still until the panel's close control runs IntroComplete.
void OpenOnce(Engine& engine, const Ref<GameObject>& panel, const char* key) {
    Settings* settings = engine.settings();
    if (settings && settings->GetInt(key) == 1) return;
    if (panel) panel->SetActive(true);
    if (settings) settings->SetInt(key, 1);
    engine.time().timeScale = 0.0f;
}

}  // namespace

Routine GameplayControl::CreateBoard(bool reset) {
    engine().random().InitState(ClockSeed(engine().clock()));
    listCardInactive.clear();
    int cardCounter = 0;
    GameDefine* defs = GameDefine::instance.get();
    if (!defs || defs->listCardTypeCreate.size() < static_cast<size_t>(kBoardCards) || defs->cardTemplate.Empty()) {
        Log::Error("CreateBoard: the definitions holder has no card template or fewer than 25 kinds to deal");
        co_return;
    }
    ShuffleList::Shuffle(defs->listCardTypeCreate);
    co_await NextFrame();

    defs = GameDefine::instance.get();
    if (!defs) co_return;
    const std::array<Ref<GameObject>, kRows> rows{row0, row1, row2, row3, row4};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kPerRow; ++c) {
            GameObject* obj = engine().Instantiate(defs->cardTemplate, rows[r].get());
            Card* card = obj ? obj->GetComponent<Card>() : nullptr;
            if (!card) {
                Log::Err("CreateBoard: the card template \"{}\" gave no card", defs->cardTemplate.name);
                continue;
            }
            ++cardCounter;
            obj->name = "Card_" + std::to_string(cardCounter);
            listCardActive.push_back(card);
            card->SetType(defs->listCardTypeCreate[static_cast<size_t>(kPerRow * r + c)]);
        }
    }

    if (levelData) {
        for (const EnemyData& enemy : levelData->enemies) {
            for (const Tutorial& t : kTutorials) {
                if (t.special != enemy.special) continue;
                Log::Write(t.logLine);
                OpenOnce(engine(), this->*(t.panel), t.key);
            }
        }
        if (levelData->level == 1) OpenOnce(engine(), introGO, "Tutorial");
    }

    // A new board mid-battle is in play at once; the battle state, the limits and the mode
    // panel carry over.
    if (reset) co_return;

    const GameMode mode = levelData ? levelData->gameMode : GameMode::None;
    switch (mode) {
        case GameMode::Timed:
            if (gameModeUI) gameModeUI->SetActive(true);
            if (gameModeUITypeText) gameModeUITypeText->text = "Time\nLeft";
            if (gameModeUICounterText) gameModeUICounterText->text = TimerText(GameTimerTotal());
            break;
        case GameMode::Turns:
            if (gameModeUI) gameModeUI->SetActive(true);
            if (gameModeUITypeText) gameModeUITypeText->text = "Turns\nLeft";
            if (gameModeUICounterText) gameModeUICounterText->text = TwoDigits(GameMovesTotal());
            break;
        case GameMode::None:
            if (gameModeUI) gameModeUI->SetActive(false);
            if (gameModeUITypeText) gameModeUITypeText->text.clear();
            break;
    }

    co_await WaitRealtime(3.0f);

    GameManager::gameState = GameState::PLAYING;
    if (mode == GameMode::Timed) StartLevelTimer(0);
    if (mode == GameMode::Turns) turnsLeft = GameMovesTotal();
}

bool GameplayControl::OnlyWildCardLeft() const {
    if (listCardActive.size() != 1) return false;
    const Card* last = listCardActive.front().get();
    if (!last) return false;
    const CardType kind = last->cardModule() ? last->cardModule()->type : last->type();
    return kind == CardType::X2;
}

bool GameplayControl::BoardCannotGoOn() const {
    if (listCardActive.empty()) return false;
    int free = 0;
    // Kinds seen once so far; a second card of one of them makes a pair. The wild card only
    // completes a pair whose partner is still in play, so it makes none by itself.
    std::array<bool, static_cast<size_t>(CardType::RED) + 1> seen{};
    bool pair = false;
    for (const Ref<Card>& c : listCardActive) {
        if (!c) continue;
        if (c->iceCardLevel() < 1) ++free;
        const CardType kind = c->cardModule() ? c->cardModule()->type : c->type();
        if (kind == CardType::X2) continue;
        const auto k = static_cast<size_t>(kind);
        if (k >= seen.size()) continue;
        if (seen[k]) pair = true;
        seen[k] = true;
        // Two free cards and a pair: the board goes on, whatever the rest holds.
        if (pair && free >= 2) return false;
    }
    return free < 2 || !pair;
}

void GameplayControl::Update() {
    // A last pair with ice on it would stall the battle for good: no second card can be
    // turned, so no turn is counted and the ice never thaws. Cards that can no longer make a
    // pair (a swap traded a card of a pair waiting for its match; a lone wild card) could only
    // be missed until the party falls. Deal anew, as when the board runs out. Checked only while play is idle and no new board is coming.
    if (!StallWatchDue()) return;
    Log::Write("No more matches");
    NoMoreMoves();
}

bool GameplayControl::StallWatchDue() const {
    if (GameManager::gameState != GameState::PLAYING || !canFlipCard || battleWon_) return false;
    if (IsInvoking("ResetBoard") || (noMoreMovesText && noMoreMovesText->activeSelf())) return false;
    return BoardCannotGoOn();
}

void GameplayControl::NoMoreMoves() {
    if (levelCompleted()) return;  // the battle is over: no new board behind the win popup
    if (noMoreMovesText) noMoreMovesText->SetActive(true);
    Invoke("ResetBoard", 3.0f, [this] { ResetBoard(); });
}

void GameplayControl::ResetBoard() {
    if (levelCompleted()) return;
    Log::Write("ResetBoard");
    // Whatever is still playable here is a wild card left without a partner: it goes with the
    // old board, or it would stay in its row beside the new cards and be dealt twice.
    for (const Ref<Card>& left : listCardActive) {
        if (!left) continue;
        left->LeaveWithOldBoard();
        listCardInactive.push_back(left);
        listIceCard.erase(std::remove(listIceCard.begin(), listIceCard.end(), left), listIceCard.end());
        if (choosingCard == left) choosingCard.Reset();
    }
    listCardActive.clear();
    for (const Ref<Card>& gone : listCardInactive)
        if (gone) gone->gameObject()->SetActive(false);
    if (noMoreMovesText) noMoreMovesText->SetActive(false);
    StartCoroutine(CreateBoard(true), "CreateBoard");
}

}  // namespace lumora
