// Settings and sharing in the real menu scene: volumes from the save record onto the sliders,
// every slider move applied to the mixer and saved (0 is silence), links from the build's
// configuration opened through the platform's opener, sharing a message with its link, and the
// sharing manager that lives for the whole run.
#include <gtest/gtest.h>

#include "data/SaveStore.h"
#include "frontend/SettingsManager.h"
#include "frontend/SharingManager.h"
#include "platform/io/Resources.h"
#include "platform/services/Services.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class SettingsPanelTest : public PlaySceneFixture {
protected:
    SettingsManager& EnterMenu() {
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
        GameObject* o = engine().Find("SettingsManager");
        SettingsManager* s = o ? o->GetComponent<SettingsManager>() : nullptr;
        if (!s) ADD_FAILURE() << "no SettingsManager";
        return *s;
    }
    float Db(const char* param) {
        float db = 1.0f;
        EXPECT_TRUE(engine().mixer().GetFloat(param, db));
        return db;
    }
    static GameSaveData SavedOnDisk() {
        auto r = SaveStore::Load<GameSaveData>(GameManager::kGameDataSlot.key, GameManager::kGameDataSlot.file,
                                               GameManager::saveSettings);
        EXPECT_TRUE(r.has_value());
        return r.value_or(GameSaveData{});
    }
    RecordingLinkOpener& links() { return dynamic_cast<RecordingLinkOpener&>(*engine().services()->links); }
    RecordingShareSheet& sheet() { return dynamic_cast<RecordingShareSheet&>(*engine().services()->share); }
};

TEST_F(SettingsPanelTest, SlidersStartAtTheSavedVolumesAndEveryMoveIsAppliedAndSaved) {
    GameManager::LoadAllRecords();
    GameManager::gameSaveData.musicVolume = 0.1f;
    GameManager::gameSaveData.soundEffectVolume = 1.0f;
    GameManager::SaveGameData();
    SettingsManager& s = EnterMenu();
    EXPECT_FLOAT_EQ(s.musicVolSlider->value(), 0.1f);
    EXPECT_FLOAT_EQ(s.soundEffectSlider->value(), 1.0f);
    EXPECT_NEAR(Db("MusicVol"), -20.0f, 1e-4);
    EXPECT_NEAR(Db("SoundEffectVol"), 0.0f, 1e-4);

    ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
    ASSERT_TRUE(Shown(s.settingsPanel));
    const struct {
        float value, db;
    } moves[] = {{0.5f, -6.0206f}, {1.0f, 0.0f}, {0.0f, -80.0f}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.value);
        s.musicVolSlider->SetValue(m.value);
        s.soundEffectSlider->SetValue(m.value);
        EXPECT_NEAR(Db("MusicVol"), m.db, 1e-3);
        EXPECT_NEAR(Db("SoundEffectVol"), m.db, 1e-3);
        // Saved on the move, before the panel is closed.
        EXPECT_FLOAT_EQ(SavedOnDisk().musicVolume, m.value);
        EXPECT_FLOAT_EQ(SavedOnDisk().soundEffectVolume, m.value);
    }
    // Volume 0 is silence, never minus infinity.
    EXPECT_EQ(Db("MusicVol"), AudioMixer::kSilenceDb);
    ASSERT_TRUE(Tap(s.settingsPanel->Find("CloseButton")));
    EXPECT_FALSE(Shown(s.settingsPanel));
    EXPECT_EQ(SavedOnDisk().musicVolume, 0.0f);

    // Reopening the menu shows the sliders at the saved volumes, and silence stays silence.
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    SettingsManager& again = EnterMenu();
    EXPECT_EQ(again.musicVolSlider->value(), 0.0f);
    EXPECT_EQ(again.soundEffectSlider->value(), 0.0f);
    EXPECT_EQ(Db("MusicVol"), AudioMixer::kSilenceDb);
    EXPECT_EQ(Db("SoundEffectVol"), AudioMixer::kSilenceDb);
}

TEST_F(SettingsPanelTest, VolumesOutsideTheSliderRangeAreHeldToIt) {
    SettingsManager& s = EnterMenu();
    s.SetMusicLevel(3.0f);
    EXPECT_EQ(GameManager::gameSaveData.musicVolume, 1.0f);
    s.SetSoundEffectLevel(-2.0f);
    EXPECT_EQ(GameManager::gameSaveData.soundEffectVolume, 0.0f);
    EXPECT_EQ(Db("SoundEffectVol"), AudioMixer::kSilenceDb);
}

TEST_F(SettingsPanelTest, StoreLinksFromTheConfigurationOpenThroughThePlatformOpener) {
    SettingsManager& s = EnterMenu();
    const auto config = engine().resources()->LoadJson("Config/Sharing");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(s.googleRateUsLink, config->at("googleRateUsLink").get<std::string>());
    EXPECT_EQ(s.websiteLink, config->at("websiteLink").get<std::string>());
    EXPECT_FALSE(s.shareUsMessage.empty());
    ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
    ASSERT_TRUE(Tap(s.settingsPanel->Find("RateUsButton")));
    ASSERT_TRUE(Tap(s.settingsPanel->Find("StorePageButton")));
    EXPECT_EQ(links().opened, (std::vector<std::string>{s.googleRateUsLink, s.googleStoreLink}));
    for (const std::string& url : links().opened) EXPECT_TRUE(SettingsManager::IsOpenableLink(url)) << url;
}

TEST_F(SettingsPanelTest, OnlyWholeHttpLinksReachTheOpener) {
    SettingsManager& s = EnterMenu();
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"https://lumora.thornwickbay.example/", true},
                 {"http://lumora.thornwickbay.example/rate", true},
                 {"", false},
                 {"https://", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://a.example/ --new-window", false},
                 {"https://a.example/\n; rm -rf ~", false},
                 {"ftp://a.example/", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        links().opened.clear();
        s.googleStoreLink = c.url;
        s.StorePage();
        EXPECT_EQ(links().opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(links().opened.front(), c.url);
        }
    }
}

TEST_F(SettingsPanelTest, ShareHandsTheMessageAndTheLinkToTheSheetAndLogsTheResult) {
    SettingsManager& s = EnterMenu();
    ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
    ASSERT_TRUE(Tap(s.settingsPanel->Find("ShareButton")));
    ASSERT_EQ(sheet().shared.size(), 1u);
    EXPECT_EQ(sheet().shared[0], s.shareUsMessage + "\n" + s.websiteLink);
    EXPECT_EQ(log().Count("Share Sheet was closed. Result code: Shared"), 1);

    // Without a share sheet nothing is shared and the failure is only logged.
    engine().services()->share.reset();
    s.Share();
    EXPECT_EQ(log().Count("Share Sheet was closed. Result code: Failed"), 1);
}

// A sheet that shows nothing itself (the desktop's clipboard copy) gets a notice across the panel
// saying what was copied: 2.5 s of real time (game time stopped changes nothing), a second share
// while it shows keeps it up 2.5 s from then, closing the panel takes it down, a sheet that
// speaks for itself gets none, and a failed share says it failed.
TEST_F(SettingsPanelTest, ACopyToTheClipboardSaysSoAcrossThePanel) {
    SettingsManager& s = EnterMenu();
    ASSERT_TRUE(s.notice);
    auto shown = [&] { return s.notice->gameObject()->activeInHierarchy(); };
    ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
    GameObject* share = s.settingsPanel->Find("ShareButton");

    ASSERT_TRUE(Tap(share));
    EXPECT_FALSE(shown()) << "a native sheet speaks for itself";

    sheet().notice = "Copied";
    engine().time().timeScale = 0.0f;
    ASSERT_TRUE(Tap(share));
    EXPECT_TRUE(shown());
    EXPECT_EQ(s.notice->text(), SettingsManager::SharedNotice("Copied"));
    EXPECT_NE(s.notice->text().find("Copied"), std::string::npos);
    // As wide as the panel's buttons, not a word beside one.
    EXPECT_GE(s.notice->gameObject()->WorldRect().w, s.settingsPanel->Find("ShareButton")->WorldRect().w);
    RunSeconds(2.4);
    EXPECT_TRUE(shown());
    RunSeconds(0.2);
    EXPECT_FALSE(shown()) << "gone after 2.5 s of real time";

    // Shared again 1.5 s into the notice: the first one's end does not take the second down.
    ASSERT_TRUE(Tap(share));
    RunSeconds(1.5);
    ASSERT_TRUE(Tap(share));
    RunSeconds(1.5);
    EXPECT_TRUE(shown()) << "3 s after the first share, 1.5 s after the second";
    RunSeconds(1.1);
    EXPECT_FALSE(shown());

    // Closing the panel takes the notice with it; reopened later, it is not there.
    ASSERT_TRUE(Tap(share));
    ASSERT_TRUE(Tap(s.settingsPanel->Find("CloseButton")));
    EXPECT_FALSE(shown());
    ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
    EXPECT_FALSE(shown());
    RunSeconds(3.0);
    EXPECT_FALSE(shown());

    // A share that fails says so.
    engine().services()->share.reset();
    ASSERT_TRUE(Tap(share));
    EXPECT_TRUE(shown());
    EXPECT_EQ(s.notice->text(), SettingsManager::kNotShared);
    engine().time().timeScale = 1.0f;
}

// Rate Us and Store Page say on the panel that a browser page is being opened, or that none
// could be: a link that is not one, no opener, an opener that failed.
TEST_F(SettingsPanelTest, RateUsAndStorePageSayWhatHappens) {
    SettingsManager& s = EnterMenu();
    ASSERT_TRUE(Tap(engine().Find("SettingsButton")));
    auto said = [&](const char* button) {
        s.notice->Hide();
        EXPECT_TRUE(Tap(s.settingsPanel->Find(button)));
        return s.notice->showing() ? s.notice->text() : std::string("<nothing>");
    };
    EXPECT_EQ(said("RateUsButton"), SettingsManager::kOpeningRating);
    EXPECT_EQ(said("StorePageButton"), SettingsManager::kOpeningStore);
    EXPECT_EQ(links().opened.size(), 2u);

    const std::string store = s.googleStoreLink;
    s.googleStoreLink = "javascript:alert(1)";
    EXPECT_EQ(said("StorePageButton"), SettingsManager::kNoBrowser) << "not a link this game opens";
    s.googleStoreLink = store;

    struct FailingOpener final : LinkOpener {
        bool Open(const std::string&) override { return false; }
    };
    engine().services()->links = std::make_unique<FailingOpener>();
    EXPECT_EQ(said("RateUsButton"), SettingsManager::kNoBrowser);
    engine().services()->links.reset();
    EXPECT_EQ(said("StorePageButton"), SettingsManager::kNoBrowser) << "no opener here";
}

TEST_F(SettingsPanelTest, OneSharingManagerLivesAcrossScenes) {
    EnterMenu();
    SharingManager* first = SharingManager::instance.get();
    ASSERT_NE(first, nullptr);
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    EnterMenu();
    RunFrames(1);
    EXPECT_EQ(SharingManager::instance.get(), first);
    int live = 0;
    for (const auto& r : engine().roots()) live += r->name == "SharingManager" && !r->destroyPending() ? 1 : 0;
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(first->Share("Hello", "https://lumora.thornwickbay.example/"));
    EXPECT_EQ(sheet().shared.back(), "Hello\nhttps://lumora.thornwickbay.example/");
}

}  // namespace
}  // namespace lumora::test
