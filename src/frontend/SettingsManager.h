#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/NoticeLine.h"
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
    // (scene) the panel's answer to Rate Us, Store Page and Share, shown for kNoticeSeconds of
    // real time: a page being opened in the browser or that it could not be, what the share
    // sheet asks the game to say once a share went through ("Copied" on the desktop), or that
    // sharing failed. A sheet that shows itself needs no answer.
    Ref<NoticeLine> notice;
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr const char* kOpeningRating = "Opening the rating page in your browser...";
    static constexpr const char* kOpeningStore = "Opening the store page in your browser...";
    static constexpr const char* kNoBrowser = "No browser could be opened here.";
    static constexpr const char* kNotShared = "Sharing did not work here.";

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

    // A share that went through, as the panel says it: the sheet's notice with what was copied.
    static std::string SharedNotice(const std::string& sheetNotice);

private:
    bool OpenLink(const std::string& url);
    void Say(const std::string& text);
};

}  // namespace lumora
