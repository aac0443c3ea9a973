/*
 * Drives the settings panel: volumes, outgoing links, sharing and the short notices that answer a
 * press. A volume change is clamped, converted to decibels for the mixer, kept in a field and
 * saved with the game data. RateUs and StorePage go through OpenLink, which checks the address
 * before handing it to the platform, and its result picks the notice. LoadConfig can replace the
 * links and the share message.
 */
#include "frontend/SettingsManager.h"


#include "data/GameManager.h"
#include "frontend/AudioManager.h"
#include "frontend/SharingManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace lumora {

namespace {

// Slider values outside 0..1 (or not a number) from a direct call are held to the slider's range.
float Volume(float v) {
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

void ApplyToMixer(Engine& engine, const char* param, float v) {
    // The live audio manager's mixer comes first; without one the engine's own is used.
    AudioMixer& mixer = AudioManager::instance ? AudioManager::instance->mixer() : engine.mixer();
    mixer.SetFloat(param, AudioManager::SliderToDecibels(v));
}

}  // namespace

void SettingsManager::Start() {
    // Both volumes are read before either is applied, because each setter saves the pair: applying
    // music first would otherwise write an unloaded effects volume over the saved one.
    musicVol = GameManager::gameSaveData.musicVolume;
    soundEffectVol = GameManager::gameSaveData.soundEffectVolume;
    const float music = musicVol, effects = soundEffectVol;
    if (Slider* s = musicVolSlider.get()) s->SetValue(music);
    SetMusicLevel(music);
    if (Slider* s = soundEffectSlider.get()) s->SetValue(effects);
    SetSoundEffectLevel(effects);
}

void SettingsManager::SetMusicLevel(float sliderValue) {
    const float v = Volume(sliderValue);
    ApplyToMixer(engine(), AudioManager::kMusicParam, v);
    musicVol = v;
    SaveVolume();
}

void SettingsManager::SetSoundEffectLevel(float sliderValue) {
    const float v = Volume(sliderValue);
    ApplyToMixer(engine(), AudioManager::kSoundParam, v);
    soundEffectVol = v;
    SaveVolume();
}

// Writes both volumes whichever one changed, so both fields must be current before the call.
void SettingsManager::SaveVolume() {
    GameManager::gameSaveData.musicVolume = musicVol;
    GameManager::gameSaveData.soundEffectVolume = soundEffectVol;
    GameManager::SaveGameData();
}

void SettingsManager::OpenClosePanel(bool open) {
    if (open) {
        if (GameObject* p = settingsPanel.get()) p->SetActive(true);
        return;
    }
    // Closing saves once more and hides the notice, so an old message is not left for the next
    // opening.
    SaveVolume();
    if (NoticeLine* n = notice.get()) n->Hide();
    if (GameObject* p = settingsPanel.get()) p->SetActive(false);
}

void SettingsManager::Say(const std::string& text) {
    if (NoticeLine* n = notice.get()) n->Show(text, kNoticeSeconds);
}

void SettingsManager::RateUs() { Say(OpenLink(googleRateUsLink) ? kOpeningRating : kNoBrowser); }

void SettingsManager::StorePage() { Say(OpenLink(googleStoreLink) ? kOpeningStore : kNoBrowser); }

std::string SettingsManager::SharedNotice(const std::string& sheetNotice) {
    return sheetNotice + ": the message and the link are ready to paste.";
}

void SettingsManager::Share() {
    SharingManager* sharing = SharingManager::instance.get();
    if (!sharing) {
        Log::Warn("No sharing manager: nothing shared");
        Say(kNotShared);
        return;
    }
    if (!sharing->Share(shareUsMessage, websiteLink)) {
        Say(kNotShared);
        return;
    }
    // A sheet that shows nothing itself (the desktop's clipboard copy) names what to say.
    Services* services = engine().services();
    // Empty when there is no share service or it has nothing to add; then no notice is shown.
    const std::string done = services && services->share ? services->share->DoneNotice() : std::string();
    if (!done.empty()) Say(SharedNotice(done));
}

bool SettingsManager::IsOpenableLink(const std::string& url) {
    const bool https = url.rfind("https://", 0) == 0;
    const bool http = url.rfind("http://", 0) == 0;
    if (!https && !http) return false;
    if (url.size() <= (https ? 8u : 7u)) return false;
    // Spaces, control characters and DEL are refused. The unsigned type matters: as signed chars,
    // bytes above 0x7F would be negative and fail the first test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool SettingsManager::OpenLink(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Log::Warn("Settings: '{}' is not a link this game opens", url);
        return false;
    }
    Services* services = engine().services();
    if (!services || !services->links) {
        Log::Warn("Settings: no link opener on this platform");
        return false;
    }
    if (services->links->Open(url)) return true;
    Log::Warn("Settings: the link could not be opened");
    return false;
}

bool SettingsManager::LoadConfig(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // A key that is absent or not a string leaves its field as it was, so a partial config is
    // accepted and still returns true.
    auto take = [&](const char* key, std::string& field) {
        auto it = config.find(key);
        if (it != config.end() && it->is_string()) field = it->get<std::string>();
    };
    take("googleRateUsLink", googleRateUsLink);
    take("iOSRateUsLink", iOSRateUsLink);
    take("googleStoreLink", googleStoreLink);
    take("iOSStoreLink", iOSStoreLink);
    take("websiteLink", websiteLink);
    take("shareUsMessage", shareUsMessage);
    return true;
}

}  // namespace lumora
