#include "scenes/MenuScene_Settings.h"

#include "frontend/MotionSwitch.h"
#include "frontend/SettingsManager.h"
#include "platform/core/BuildInfo.h"
#include "platform/io/Resources.h"
#include "scenes/UiBuild.h"
#include "scenes/VolumeControls.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);

// The calm-motion switch: one press turns it on or off, its caption says which.
void BuildMotionRow(GameObject* panel, float y) {
    MotionSwitch* motion = ui::Node(panel, "MotionSwitch", {0, y})->AddComponent<MotionSwitch>();
    Ref<MotionSwitch> self(motion);
    Button* button = ui::MakeButton(panel, "ReducedMotionButton", {0, y}, {600, 120}, "",
                                    [self] { if (self) self->Toggle(); });
    Text* caption = ui::MakeText(button->gameObject(), "Label", {0, 0}, {560, 120}, "", 40.0f, Color::White());
    motion->button = button;
    motion->caption = caption;
}

}  // namespace

SettingsManager* BuildSettingsPanel(Engine& engine, GameObject* canvas, const std::string& name) {
    SettingsManager* settings = ui::Node(canvas, "SettingsManager", {0, 0})->AddComponent<SettingsManager>();
    if (const Resources* res = engine.resources())
        if (auto config = res->LoadJson(SettingsManager::kConfigPath)) settings->LoadConfig(*config);
    Ref<SettingsManager> self(settings);

    // From the top: the volume rows and the sound button, the calm-motion switch, the store and
    // share buttons, Close at the foot.
    GameObject* panel = ui::MakePopup(canvas, name, {900, 1560}, "Settings");
    if (GameObject* title = panel->FindChild("Title")) {
        Text* t = title->GetComponent<Text>();
        t->font = FontFace::Display;
        t->fontSize = 72.0f;
    }
    settings->settingsPanel = panel;

    const VolumeControls volume = VolumeControls::Build(
        panel, 560, [self](float v) { if (self) self->SetMusicLevel(v); },
        [self](float v) { if (self) self->SetSoundEffectLevel(v); });
    settings->musicVolSlider = volume.music;
    settings->soundEffectSlider = volume.sound;

    BuildMotionRow(panel, 100);
    ui::MakeButton(panel, "RateUsButton", {0, -120}, {520, 130}, "Rate Us", [self] { if (self) self->RateUs(); },
                   {"UI/ButtonGreen", 0});
    ui::MakeButton(panel, "StorePageButton", {0, -270}, {520, 130}, "Store Page",
                   [self] { if (self) self->StorePage(); });
    ui::MakeButton(panel, "ShareButton", {0, -420}, {520, 130}, "Share", [self] { if (self) self->Share(); });
    // The answer to those three, across the panel between the calm-motion switch and them.
    GameObject* answer = ui::Node(panel, "Notice", {0, -12}, {840, 84});
    Text* said = ui::MakeText(answer, "Text", {0, 0}, {840, 84}, "", 40.0f, kInk);
    said->outline = false;
    said->font = FontFace::TextBold;
    NoticeLine* notice = answer->AddComponent<NoticeLine>();
    notice->label = said;
    answer->SetActive(false);
    settings->notice = notice;
    ui::MakeButton(panel, "CloseButton", {0, -600}, {520, 130}, "Close",
                   [self] { if (self) self->OpenClosePanel(false); }, {"UI/ButtonRed", 0});
    // At the panel's foot: which build this is (the one a phone keeps for offline starts).
    ui::MakeText(panel, "VersionText", {0, -725}, {840, 50}, VersionText(), 36.0f, kInk)->outline = false;
    return settings;
}

}  // namespace lumora
