/*
 * Judges one frame of a battle and returns the rules it breaks, or an empty list. Two flags that
 * are set once and a frame counter carry over between calls, so an object serves a single battle
 * and is called in frame order. The flags are brought up to date before the board test, which
 * relies on both.
 */
#include "sim/BattleEndChecks.h"

#include <fmt/format.h>

#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"

namespace lumora::sim {

namespace {

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

std::vector<std::pair<std::string, std::string>> BattleEndChecks::Check(const GameplayControl& gc) {
    std::vector<std::pair<std::string, std::string>> broken;
    const GameState state = GameManager::gameState;
    // Stays 0 without a level record, which also keeps the killing-hit rule below from applying.
    const int enemies = gc.levelData ? static_cast<int>(gc.levelData->enemies.size()) : 0;

    // Won and lost.
    const bool winShown = Shown(gc.winPopup);
    const bool loseShown = Shown(gc.losePopup);
    if (winShown && loseShown) broken.emplace_back("won-and-lost", "the win and the lose popups are both shown");
    // Reads won_ as earlier frames left it, so popups that first appear together are reported
    // once, by the test above.
    if (won_ && (loseShown || state == GameState::LOSE))
        broken.emplace_back("won-and-lost", "a loss after the battle was won");
    // With 3 enemies this needs round 3 or more and no hit points left; a loss in round 2 passes.
    if (loseShown && enemies > 0 && gc.round >= enemies && gc.monsterHp() <= 0)
        broken.emplace_back("won-and-lost", "a loss on show after the last monster's killing hit");
    if (winShown || state == GameState::WIN) won_ = true;

    // An empty battle.
    if (!gc.levelData) {
        broken.emplace_back("empty-battle", fmt::format("level {} has no level record", GameManager::currentLevel));
    } else if (enemies == 0) {
        broken.emplace_back("empty-battle", fmt::format("level {} has no enemies", GameManager::currentLevel));
    }
    if (state == GameState::PLAYING) playOpened_ = true;
    // Since playOpened_ is not cleared, a monster that goes missing after the result is reported
    // too.
    if (playOpened_ && (!gc.monster || !gc.monster->characterControl))
        broken.emplace_back("empty-battle", "play is open without a monster");

    // A board that stops being playable.
    const bool goesOn = playOpened_ && !won_ && !gc.battleWon() && !gc.battleLost() && state != GameState::WIN &&
                        state != GameState::LOSE && state != GameState::PAUSING;
    // Looked for only while the battle goes on (a timer found by name, on every frame).
    const auto dealComing = [&gc] { return Shown(gc.noMoreMovesText) || gc.IsInvoking("ResetBoard"); };
    if (goesOn && !dealComing() && (gc.listCardActive.empty() || gc.BoardCannotGoOn())) {
        // Equality, not >=, reports a stuck stretch once, on its 300th counted call; later calls
        // add nothing.
        if (++stuckFrames_ == kStuckFrames)
            broken.emplace_back("board-stuck", fmt::format("{} playable card(s) can no longer be cleared and no new "
                                                           "board is coming",
                                                           gc.listCardActive.size()));
    } else {
        // One call with a playable board, a deal on its way or the battle halted starts the count
        // again from zero.
        stuckFrames_ = 0;
    }
    return broken;
}

}  // namespace lumora::sim
