// The four power-up buttons with their counts, between the battle band and the board, each
// bound to its power-up on the controller.
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildPowerUps(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* row = ui::Node(canvas, "PowerUps", {0, 30}, {1000, 110});
    Ref<GameplayControl> ctl(&gc);
    auto make = [&](const char* name, float x, const char* icon, void (GameplayControl::*use)(), Ref<Button>& button,
                    Ref<Text>& count) {
        Button* b = ui::MakeButton(row, name, {x, 0}, {110, 110}, "", [ctl, use] {
            if (GameplayControl* c = ctl.get()) (c->*use)();
        }, {icon, 0});
        button = b;
        count = ui::MakeText(b->gameObject(), "Count", {40, -40}, {60, 50}, "0", 36.0f);
        count->outline = true;
    };
    make("CheckerBtn", -390, "Icons/Reveal", &GameplayControl::ClickRevealBoardPU, gc.checkerBtn, gc.checkerText);
    make("MatchBtn", -130, "Icons/NextCard", &GameplayControl::ClickSelectNextCard, gc.matchBtn, gc.matchText);
    make("HealBtn", 130, "Icons/Potion", &GameplayControl::ApplyPotion, gc.healBtn, gc.healText);
    make("KillBtn", 390, "Icons/Kill", &GameplayControl::InstantKill, gc.killBtn, gc.killText);
}

}  // namespace lumora
