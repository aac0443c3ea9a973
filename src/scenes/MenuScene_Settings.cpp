#include "scenes/MenuScene_Settings.h"

#include "frontend/SettingsManager.h"
#include "platform/core/BuildInfo.h"
#include "platform/io/Resources.h"
#include "scenes/UiBuild.h"
#include "scenes/VolumeControls.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);

}  // namespace

SettingsManager* BuildSettingsPanel(Engine& engine, GameObject* canvas, const std::string& name) {
    SettingsManager* settings = ui::Node(canvas, "SettingsManager", {0, 0})->AddComponent<SettingsManager>();
    if (const Resources* res = engine.resources())
        if (auto config = res->LoadJson(SettingsManager::kConfigPath)) settings->LoadConfig(*config);
    Ref<SettingsManager> self(settings);

    GameObject* panel = ui::MakePopup(canvas, name, {900, 1300}, "Settings");
    if (GameObject* title = panel->FindChild("Title")) {
        Text* t = title->GetComponent<Text>();
        t->font = FontFace::Display;
        t->fontSize = 72.0f;
    }
    settings->settingsPanel = panel;

    const VolumeControls volume = VolumeControls::Build(
        panel, 420, [self](float v) { if (self) self->SetMusicLevel(v); },
        [self](float v) { if (self) self->SetSoundEffectLevel(v); });
    settings->musicVolSlider = volume.music;
    settings->soundEffectSlider = volume.sound;

    ui::MakeButton(panel, "RateUsButton", {0, -120}, {520, 130}, "Rate Us", [self] { if (self) self->RateUs(); },
                   {"UI/ButtonGreen", 0});
    ui::MakeButton(panel, "StorePageButton", {0, -270}, {520, 130}, "Store Page",
                   [self] { if (self) self->StorePage(); });
    ui::MakeButton(panel, "ShareButton", {0, -420}, {520, 130}, "Share", [self] { if (self) self->Share(); });
    Text* notice = ui::MakeText(panel, "ShareNotice", {355, -420}, {170, 80}, "", 40.0f, kInk);
    notice->outline = false;
    notice->font = FontFace::TextBold;
    notice->gameObject()->SetActive(false);
    settings->shareNotice = notice;
    ui::MakeButton(panel, "CloseButton", {0, -570}, {520, 130}, "Close",
                   [self] { if (self) self->OpenClosePanel(false); }, {"UI/ButtonRed", 0});
    // Under the panel, on the shade: which build this is (the one a phone keeps for offline starts).
    ui::MakeText(panel, "VersionText", {0, -700}, {900, 50}, VersionText(), 36.0f, Color::Hex(0xF4EEDC));
    return settings;
}

}  // namespace lumora
