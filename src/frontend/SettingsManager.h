#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/Slider.h"

namespace lumora {

// The menu's settings panel: music and sound-effect volumes (kept in the main save record,
// written on every change, applied through the audio player's mixer), the store pages to rate
// or open the game, and sharing a message with the game's link.
//
// The addresses and the message are configuration ("Config/Sharing" in the resources), never
// built from anything the player types. This build opens the `google…` store links.
class SettingsManager : public Component {
public:
    std::string googleRateUsLink, iOSRateUsLink, googleStoreLink, iOSStoreLink, websiteLink;  // (config)
    std::string shareUsMessage;                                                               // (config)
    float musicVol = 1.0f;
    float soundEffectVol = 1.0f;
    Ref<Slider> musicVolSlider, soundEffectSlider;  // (scene)
    Ref<GameObject> settingsPanel;                  // (scene)
    // (scene) beside the share button: what the share sheet asks the game to say once a share
    // went through ("Copied" on the desktop), shown for kNoticeSeconds of real time.
    Ref<Text> shareNotice;
    static constexpr float kNoticeSeconds = 2.0f;

    static constexpr const char* kConfigPath = "Config/Sharing";

    void Start() override;

    void SetMusicLevel(float sliderValue);
    void SetSoundEffectLevel(float sliderValue);
    void SaveVolume();
    void OpenClosePanel(bool open);
    void RateUs();
    void StorePage();
    void Share();

    // Takes the links and the message from a configuration object (keys named as the fields);
    // a key that is missing or not a text leaves its field as it is. False when `config` is
    // not an object.
    bool LoadConfig(const nlohmann::json& config);
    // Only complete http(s) addresses with no spaces or control characters are opened.
    static bool IsOpenableLink(const std::string& url);

private:
    void OpenLink(const std::string& url);
    void HideNotice();
    Routine HideNoticeLater(int serial);
    int noticeSerial_ = 0;  // a newer notice (or closing the panel) outdates the pending hide
};

}  // namespace lumora
