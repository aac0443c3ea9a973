/*
 * Builds a one-frame snapshot of the scene, the battle state, the popups and the board as JSON
 * text. The scene and the state come from the engine and the game manager, and the popup flags
 * from the battle controller. Cards are read through a BoardView, so their visibility rules are
 * those of that view.
 */
#include "sim/ScreenJson.h"

#include <nlohmann/json.hpp>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"

namespace lumora::sim {

namespace {

// A state without a case here is reported as "OTHER".
const char* StateName(GameState s) {
    switch (s) {
        case GameState::PLAYING: return "PLAYING";
        case GameState::PAUSING: return "PAUSING";
        case GameState::WIN: return "WIN";
        case GameState::LOSE: return "LOSE";
        case GameState::SELECT_LEVEL: return "SELECT_LEVEL";
        case GameState::SHOPPING: return "SHOPPING";
        case GameState::MENU: return "MENU";
        case GameState::CHANGING_ENEMY: return "CHANGING_ENEMY";
        case GameState::ATTACKING: return "ATTACKING";
        case GameState::DYING: return "DYING";
    }
    return "OTHER";
}

// False for an empty reference as well as for an object that is not active in the hierarchy.
bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

std::string ScreenJson(Engine& engine, CardNumbers& numbers) {
    nlohmann::json out;
    out["scene"] = engine.activeScene();
    out["gameState"] = StateName(GameManager::gameState);
    // Set before the early return, so that "cards" is an array, not a missing key, when there is
    // no battle.
    out["cards"] = nlohmann::json::array();
    const GameplayControl* gc = GameplayControl::instance.get();
    out["win"] = gc && Shown(gc->winPopup);
    out["lose"] = gc && Shown(gc->losePopup);
    out["paused"] = gc && Shown(gc->pausePopup);
    if (!gc) return out.dump();
    const BoardView view = BoardView::Capture(*gc, numbers);
    for (const SeenCard& c : view.cards) {
        // The rectangle starts at a corner and the driver needs the centre: x -390 with width 180
        // gives -300.
        const Rect r = c.object->WorldRect();
        out["cards"].push_back({{"id", c.id},
                                {"x", r.x + r.w / 2},
                                {"y", r.y + r.h / 2},
                                {"w", r.w},
                                {"h", r.h},
                                {"tappable", c.Tappable()},
                                {"face", c.faceShown ? c.face : std::string()},
                                {"matched", c.matched}});
    }
    return out.dump();
}

}  // namespace lumora::sim
