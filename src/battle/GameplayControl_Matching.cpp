// The turnCount property with its per-turn bookkeeping: the clock reseed, the thaw of frozen
// cards and, at 0 during play, the monster's turn.
#include <algorithm>
#include <string>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

void GameplayControl::SetTurnCount(int value) {
    engine().random().InitState(ClockSeed(engine().clock()));
    if (GameManager::gameState != GameState::PLAYING) {
        _turnCount = value;
    } else {
        // Each entry thaws its card by one level, so a card listed twice thaws twice as fast.
        const std::vector<Ref<Card>> frozen = listIceCard;
        for (const Ref<Card>& entry : frozen) {
            Card* card = entry.get();
            if (!card) {
                listIceCard.erase(std::remove(listIceCard.begin(), listIceCard.end(), entry), listIceCard.end());
                continue;
            }
            // An entry whose card has already thawed (or left play) this turn has nothing left
            // to thaw; lowering it again would bring its back over whatever the card shows now.
            if (std::find(listIceCard.begin(), listIceCard.end(), entry) == listIceCard.end()) continue;
            card->SetIceCardLevel(card->iceCardLevel() - 1);
            if (card->iceCardLevel() <= 0)
                listIceCard.erase(std::remove(listIceCard.begin(), listIceCard.end(), entry), listIceCard.end());
        }
        Log::Write("Next turn aaaa " + std::to_string(value));
        if (value <= 0) {
            _turnCount = 0;
            MonsterTurn();
        } else {
            _turnCount = value;
        }
    }
    if (tMonsterTurnCount) tMonsterTurnCount->text = std::to_string(_turnCount);
}

}  // namespace lumora
