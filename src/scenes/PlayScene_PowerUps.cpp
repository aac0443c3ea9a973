// The four power-up buttons with their counts, between the battle band and the board, each
// bound to its power-up on the controller and answering a press that can do nothing now; the
// count sits on a dark badge at the button's lower right corner.
#include <string>

#include "battle/Card.h"
#include "battle/FirstBattleTeacher.h"
#include "battle/PowerUpAnswers.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildPowerUps(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* row = ui::Node(canvas, "PowerUps", {0, play_layout::kPowerUpsY}, {play_layout::kSafeWidth, 130});
    Ref<GameplayControl> ctl(&gc);
    using power_up_answers::PowerUp;
    // Every press answers: one that can do nothing now says why on the notice line (asked before
    // the press, which may change what it reads: the next card can end the turn), and so does a
    // press on a dimmed button.
    auto make = [&](const char* name, float x, const char* icon, void (GameplayControl::*use)(), PowerUp which,
                    Ref<Button>& button, Ref<Text>& count) {
        Button* b = ui::MakeButton(row, name, {x, 0}, {130, 130}, "", [ctl, use, which] {
            GameplayControl* c = ctl.get();
            if (!c) return;
            const std::string why = power_up_answers::WhyNothing(*c, which);
            const bool noCard = which == PowerUp::NextCard && why.empty() && !c->choosingCard;
            (c->*use)();
            FirstBattleTeacher* teacher = FirstBattleTeacher::instance.get();
            if (!teacher) return;
            if (!why.empty()) teacher->Answer(why);
            else if (noCard) teacher->NextCardWithoutACard();
        }, {icon, 0});
        b->onRefused = [ctl, which] {
            FirstBattleTeacher* teacher = FirstBattleTeacher::instance.get();
            if (ctl && teacher) teacher->Answer(power_up_answers::WhyLocked(*ctl, which));
        };
        button = b;
        GameObject* badge = ui::MakeImage(b->gameObject(), "Badge", {52, -46}, {64, 56}, {"UI/PanelDark", 0})->gameObject();
        count = ui::MakeText(badge, "Count", {0, 0}, {60, 52}, "0", 40.0f);
        count->font = FontFace::Display;
        count->outline = true;
    };
    make("CheckerBtn", -330, "Icons/Reveal", &GameplayControl::ClickRevealBoardPU, PowerUp::Reveal, gc.checkerBtn,
         gc.checkerText);
    make("MatchBtn", -110, "Icons/NextCard", &GameplayControl::ClickSelectNextCard, PowerUp::NextCard, gc.matchBtn,
         gc.matchText);
    make("HealBtn", 110, "Icons/Potion", &GameplayControl::ApplyPotion, PowerUp::Potion, gc.healBtn, gc.healText);
    make("KillBtn", 330, "Icons/Kill", &GameplayControl::InstantKill, PowerUp::Kill, gc.killBtn, gc.killText);
}

}  // namespace lumora
