// Panels over the battle: the special-skill tutorials and the intro (closing one lets game time
// run again), and the questions before leaving a battle (give up, restart, level select).
#include "battle/LeaveQuestion.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

// Builds a panel with one OK button and returns it for the caller to store in the controller. The
// button's callback outlives this call, so it holds its own copies of the references and tests
// each before use: a missing panel or controller just skips its step.
GameObject* Tutorial(GameObject* canvas, Ref<GameplayControl> ctl, const char* name, const std::string& text) {
    GameObject* panel = ui::MakePopup(canvas, name, {900, 900}, "");
    // Ink on parchment: no outline, which would smear dark letters.
    ui::MakeText(panel, "Text", {0, 80}, {800, 500}, text, 52.0f, Color::Hex(0x3A2A1A))->outline = false;
    Ref<GameObject> self(panel);
    ui::MakeButton(panel, "CloseButton", {0, -330}, {360, 132}, "OK", [ctl, self] {
        if (self) self->SetActive(false);
        // Called for each tutorial, the monster ones as well as the intro, so a change to
        // IntroComplete affects them all.
        if (ctl) ctl->IntroComplete();
    }, {"UI/ButtonGreen", 0});
    return panel;
}

// Builds a question with Yes and No buttons. Neither button acts on the battle directly: both go
// through the panel's LeaveQuestion, which holds the controller and the action for Yes, so the
// shared handling of an answer stays in that component.
GameObject* Confirm(GameObject* canvas, Ref<GameplayControl> ctl, const char* name, const std::string& question,
                    std::function<void()> yes) {
    GameObject* panel = ui::MakePopup(canvas, name, {860, 560}, "");
    Text* q = ui::MakeText(panel, "Title", {0, 100}, {780, 200}, question, 52.0f, Color::Hex(0x3A2A1A));
    q->outline = false;
    LeaveQuestion* question_ = panel->AddComponent<LeaveQuestion>();
    question_->control = ctl;
    // Must be set before the panel can be answered; `yes` is moved from here and must not be used
    // below.
    question_->onYes = std::move(yes);
    Ref<LeaveQuestion> self(question_);
    // The buttons are 340 wide and centred 200 to either side, so they run from 30 to 370 units
    // off the middle: a gap of 60 between them, inside the panel's half width of 430.
    ui::MakeButton(panel, "YesButton", {-200, -140}, {340, 130}, "Yes", [self] {
        if (self) self->Yes();
    }, {"UI/ButtonRed", 0});
    ui::MakeButton(panel, "NoButton", {200, -140}, {340, 130}, "No", [self] {
        if (self) self->No();
    }, {"UI/ButtonGreen", 0});
    return panel;
}

}  // namespace

void PlayScene::BuildPanels(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    // Copied into each callback below, since those run long after this function has returned.
    Ref<GameplayControl> ctl(&gc);
    gc.swapTut = Tutorial(canvas, ctl, "SwapTut", "This monster swaps two cards.\nRemember: they move!");
    gc.iceTut = Tutorial(canvas, ctl, "IceTut", "This monster freezes cards.\nFrozen cards thaw after a few turns.");
    gc.mudTut = Tutorial(canvas, ctl, "MudTut", "This monster buries a pair in mud.\nThat pair is lost.");
    gc.poisonTut = Tutorial(canvas, ctl, "PoisonTut", "This monster poisons your party.\nIt hurts every turn.");
    gc.bleedTut = Tutorial(canvas, ctl, "BleedTut", "This monster makes your party bleed.\nIt hurts every turn.");
    gc.witherTut = Tutorial(canvas, ctl, "WitherTut", "This monster withers your party.\nIt hurts every turn.");
    gc.introGO = Tutorial(canvas, ctl, "IntroGO",
                          "Turn two cards.\nA pair makes your heroes act.\nA miss brings the monster closer.");
    // Every way out of a battle that could still go on asks alike (LeaveQuestion).
    gc.giveUpPanel = Confirm(canvas, ctl, "GiveUpPanel", "Give up this battle?\nIts progress will be lost.", [ctl] {
        if (ctl) ctl->GiveUp(true);
    });
    gc.restartLevelPanel = Confirm(canvas, ctl, "RestartLevelPanel", "Restart this level?\nThis battle's progress will be lost.", [ctl] {
        if (ctl) ctl->ResetLevel(true);
    });
    // Unlike the two questions above, this one gets an empty action. Code that runs onYes has to
    // test it first, because calling an empty std::function throws.
    gc.leaveLevelPanel = Confirm(canvas, ctl, "LeaveLevelPanel", "Leave for level select?\nThis battle's progress will be lost.", {});
}

}  // namespace lumora
