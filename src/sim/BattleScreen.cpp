/*
 * Answers questions about the play screen for the code that runs a battle: what is visible, how
 * many stars were won, why the battle was lost. The longest part describes a board that ran out of
 * time, combining the captured view with hit tests and the state of the cards and the controller,
 * so that a stuck card can be explained from the text.
 */
#include "sim/BattleScreen.h"

#include <fmt/format.h>

#include "battle/Card.h"
#include "battle/CardTypeName.h"
#include "battle/GameplayControl.h"
#include "data/LevelData.h"
#include "battle/WinPopupControl.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "sim/BoardView.h"

namespace lumora::sim {

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// A missing popup, or one without its control, counts as no stars.
int StarsShown(const GameplayControl& gc) {
    const GameObject* popup = gc.winPopup.get();
    const WinPopupControl* win = popup ? popup->GetComponent<WinPopupControl>() : nullptr;
    if (!win) return 0;
    int n = 0;
    for (const Ref<Image>& star : win->listStars)
        if (star && star->gameObject()->activeSelf()) ++n;
    return n;
}

// With several panels open, the first in this list is returned.
GameObject* OpenTutorial(const GameplayControl& gc) {
    for (const Ref<GameObject>* p : {&gc.introGO, &gc.swapTut, &gc.iceTut, &gc.mudTut, &gc.poisonTut, &gc.bleedTut,
                                     &gc.witherTut})
        if (Shown(*p)) return p->get();
    return nullptr;
}

// Assumes the battle is already lost. Empty hit points win over the mode, so a Timed level lost at
// 0 hit points is "lose-hp"; a level with no limit ends there too.
const char* LossCause(const GameplayControl& gc) {
    if (gc.hp() <= 0) return "lose-hp";
    const GameMode mode = gc.levelData ? gc.levelData->gameMode : GameMode::None;
    if (mode == GameMode::Timed) return "lose-time";
    if (mode == GameMode::Turns) return "lose-turns";
    return "lose-hp";
}

// The view must come from the current frame, because its object pointers are followed here.
std::string DescribeBoard(const GameplayControl& gc, const BoardView& view) {
    int down = 0, up = 0, frozen = 0, gone = 0;
    std::string upKinds;
    for (const SeenCard& c : view.cards) {
        // The order of the tests puts each card in one group, so the four counts add up to the
        // cards in view. A card both locked and frozen counts as out of play.
        if (c.matched || c.locked) {
            ++gone;
        } else if (c.frozen) {
            ++frozen;
        } else if (c.faceShown) {
            ++up;
            upKinds += std::string(upKinds.empty() ? "" : ",") + CardTypeName(c.kind);
        } else {
            ++down;
        }
    }
    // Cards that look playable but that a tap at their centre does not reach: a player taps them
    // and nothing happens.
    std::string unreachable;
    for (const SeenCard& c : view.cards) {
        if (!c.Tappable() || !c.object) continue;
        const Rect r = c.object->WorldRect();
        const GameObject* hit = gc.engine().HitTest({r.x + r.w / 2, r.y + r.h / 2});
        bool reached = false;
        // The hit may be a child of the card, so the parents are climbed until the card is found
        // or the root is passed.
        for (const GameObject* o = hit; o && !reached; o = o->parent()) reached = o == c.object;
        if (reached) continue;
        // What the game holds of it, to tell which route left it so.
        const Card* card = c.object->GetComponent<Card>();
        // A card without its component prints face -1 and false for the flags.
        unreachable += fmt::format("{}{} (face {}, in play {}, tap area {}, animating {}, a tap reaches {})",
                                   unreachable.empty() ? "" : ",", c.object->name,
                                   card ? static_cast<int>(card->faceType()) : -1, card && card->InPlay(),
                                   card && card->col2D && card->col2D->enabled, card && card->IsAnimating(),
                                   hit ? hit->name : std::string("nothing"));
    }
    return fmt::format("{} face down, {} frozen, {} up ({}), {} out of play; gameState {}, canFlipCard {}, "
                       "turnCount {}, listIceCard {}; face down but not taking taps: {}",
                       down, frozen, up, upKinds, gone, static_cast<int>(GameManager::gameState), gc.canFlipCard,
                       gc.turnCount(), gc.listIceCard.size(), unreachable.empty() ? "none" : unreachable);
}

}  // namespace lumora::sim
