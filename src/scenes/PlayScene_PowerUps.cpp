// The four power-up buttons with their counts, between the battle band and the board, each
// bound to its power-up on the controller; the count sits on a dark badge at the button's
// lower right corner.
#include "battle/Card.h"
#include "battle/FirstBattleTeacher.h"
#include "data/GameManager.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildPowerUps(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* row = ui::Node(canvas, "PowerUps", {0, play_layout::kPowerUpsY}, {play_layout::kSafeWidth, 130});
    Ref<GameplayControl> ctl(&gc);
    auto make = [&](const char* name, float x, const char* icon, void (GameplayControl::*use)(), Ref<Button>& button,
                    Ref<Text>& count) {
        Button* b = ui::MakeButton(row, name, {x, 0}, {130, 130}, "", [ctl, use] {
            if (GameplayControl* c = ctl.get()) (c->*use)();
        }, {icon, 0});
        button = b;
        GameObject* badge = ui::MakeImage(b->gameObject(), "Badge", {52, -46}, {64, 56}, {"UI/PanelDark", 0})->gameObject();
        count = ui::MakeText(badge, "Count", {0, 0}, {60, 52}, "0", 40.0f);
        count->font = FontFace::Display;
        count->outline = true;
    };
    make("CheckerBtn", -330, "Icons/Reveal", &GameplayControl::ClickRevealBoardPU, gc.checkerBtn, gc.checkerText);
    make("MatchBtn", -110, "Icons/NextCard", &GameplayControl::ClickSelectNextCard, gc.matchBtn, gc.matchText);
    // The next card works on a card turned up: pressed without one, it says so (asked before the
    // press, which may turn a card's partner and end the turn).
    gc.matchBtn->RemoveAllListeners();
    gc.matchBtn->AddListener([ctl] {
        GameplayControl* c = ctl.get();
        if (!c) return;
        const bool waits = !c->choosingCard && GameManager::gameSaveData.match > 0;
        c->ClickSelectNextCard();
        if (FirstBattleTeacher* teacher = FirstBattleTeacher::instance.get(); teacher && waits)
            teacher->NextCardWithoutACard();
    });
    make("HealBtn", 110, "Icons/Potion", &GameplayControl::ApplyPotion, gc.healBtn, gc.healText);
    make("KillBtn", 330, "Icons/Kill", &GameplayControl::InstantKill, gc.killBtn, gc.killText);
}

}  // namespace lumora
