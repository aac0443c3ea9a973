// The four power-up buttons with their counts, between the battle band and the board. Their
// actions are wired by the power-ups.
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildPowerUps(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* row = ui::Node(canvas, "PowerUps", {0, 30}, {1000, 110});
    auto make = [&](const char* name, float x, const char* icon, Ref<Button>& button, Ref<Text>& count) {
        Button* b = ui::MakeButton(row, name, {x, 0}, {110, 110}, "", {}, {icon, 0});
        button = b;
        count = ui::MakeText(b->gameObject(), "Count", {40, -40}, {60, 50}, "0", 36.0f);
    };
    make("CheckerBtn", -390, "Icons/Reveal", gc.checkerBtn, gc.checkerText);
    make("MatchBtn", -130, "Icons/NextCard", gc.matchBtn, gc.matchText);
    make("HealBtn", 130, "Icons/Potion", gc.healBtn, gc.healText);
    make("KillBtn", 390, "Icons/Kill", gc.killBtn, gc.killText);
}

}  // namespace lumora
