#pragma once
#include <string>

#include "battle/GameplayControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

// The play scene "scn_play": the persistent holders, the battle controller and one builder per
// area of the screen, each in its own file PlayScene_<Area>.cpp, wiring the controller's
// scene-supplied fields. Canvas 1080x1920, origin at the centre, y up: bars and mode panel at
// the top, heroes left and monster right in the band above the board, power-ups between, the
// 5x5 board in the lower part, popups over everything.
struct PlayScene {
    static constexpr const char* kName = "scn_play";

    static constexpr const char* kDefaultBackground = "UI/BackgroundBattle";

    static void Build(Engine& engine);
    // The battle background of stage `stage` (from 1) from the stage list; the default picture
    // for a stage the list does not hold.
    static std::string BackgroundFor(const Engine& engine, int stage);

    // Areas. `canvas` is the scene's root object; `gc` the controller (not yet awake).
    static void BuildTopBar(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildHeroes(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildMonster(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildStatusIcons(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildEffects(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildPowerUps(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildBoard(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildPanels(Engine& engine, GameObject* canvas, GameplayControl& gc);
    static void BuildPopups(Engine& engine, GameObject* canvas, GameplayControl& gc);
};

}  // namespace lumora
