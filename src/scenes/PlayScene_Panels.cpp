// Panels over the battle: the special-skill tutorials and the intro (closing one lets game time
// run again), and the give-up and restart confirmations of the pause screen.
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

// Builds one tutorial panel whose OK button hides it and then reports to the controller. The two
// handles are tested separately, so the controller still hears of the click if the panel is gone,
// and the other way round.
GameObject* Tutorial(GameObject* canvas, Ref<GameplayControl> ctl, const char* name, const std::string& text) {
    GameObject* panel = ui::MakePopup(canvas, name, {900, 900}, "");
    // Ink on parchment: no outline, which would smear dark letters.
    ui::MakeText(panel, "Text", {0, 80}, {800, 500}, text, 52.0f, Color::Hex(0x3A2A1A))->outline = false;
    Ref<GameObject> self(panel);
    ui::MakeButton(panel, "CloseButton", {0, -330}, {360, 132}, "OK", [ctl, self] {
        if (self) self->SetActive(false);
        if (ctl) ctl->IntroComplete();
    }, {"UI/ButtonGreen", 0});
    return panel;
}

// Yes runs only the given action and does not hide the panel itself, while No hides the panel and
// calls nothing on the controller. The action is moved into the button, so the parameter must not
// be used after that.
GameObject* Confirm(GameObject* canvas, const char* name, const std::string& question, std::function<void()> yes) {
    GameObject* panel = ui::MakePopup(canvas, name, {800, 500}, question);
    Ref<GameObject> self(panel);
    ui::MakeButton(panel, "YesButton", {-190, -120}, {320, 120}, "Yes", std::move(yes), {"UI/ButtonRed", 0});
    ui::MakeButton(panel, "NoButton", {190, -120}, {320, 120}, "No", [self] {
        if (self) self->SetActive(false);
    }, {"UI/ButtonGreen", 0});
    return panel;
}

}  // namespace

void PlayScene::BuildPanels(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    Ref<GameplayControl> ctl(&gc);
    gc.swapTut = Tutorial(canvas, ctl, "SwapTut", "This monster swaps two cards.\nRemember: they move!");
    gc.iceTut = Tutorial(canvas, ctl, "IceTut", "This monster freezes cards.\nFrozen cards thaw after a few turns.");
    gc.mudTut = Tutorial(canvas, ctl, "MudTut", "This monster buries a pair in mud.\nThat pair is lost.");
    gc.poisonTut = Tutorial(canvas, ctl, "PoisonTut", "This monster poisons your party.\nIt hurts every turn.");
    gc.bleedTut = Tutorial(canvas, ctl, "BleedTut", "This monster makes your party bleed.\nIt hurts every turn.");
    gc.witherTut = Tutorial(canvas, ctl, "WitherTut", "This monster withers your party.\nIt hurts every turn.");
    gc.introGO = Tutorial(canvas, ctl, "IntroGO",
                          "Turn two cards.\nA pair makes your heroes act.\nA miss brings the monster closer.");
    // GiveUp gets true here, as it does from the lose popup; the pause popup's own button passes
    // false. Keep the two values apart when changing either caller.
    gc.giveUpPanel = Confirm(canvas, "GiveUpPanel", "Give up this battle?", [ctl] {
        if (ctl) ctl->GiveUp(true);
    });
    // The same split applies to ResetLevel: true from this confirmation, false from the lose
    // popup's Restart button.
    gc.restartLevelPanel = Confirm(canvas, "RestartLevelPanel", "Restart this level?", [ctl] {
        if (ctl) ctl->ResetLevel(true);
    });
}

}  // namespace lumora
