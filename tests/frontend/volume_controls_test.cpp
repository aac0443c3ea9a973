// The volume controls of the settings panel and of the pause panel, in the real scenes: one
// look in both (a gold bar on a track with a round handle and the value in per cent), handle and
// value following the slider whatever moved it, and a sound button in both panels, so a mute
// made in a battle can be undone from the menu with one press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameplayControl.h"
#include "frontend/SettingsManager.h"
#include "frontend/VolumeMute.h"
#include "platform/ui/Image.h"
#include "platform/ui/SliderLook.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class VolumeControlsTest : public PlaySceneFixture {
protected:
    GameObject* SettingsPanel() {
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
        EXPECT_TRUE(Tap("SettingsButton"));
        RunFrames(1);
        GameObject* o = engine().Find("SettingsManager");
        return o ? o->GetComponent<SettingsManager>()->settingsPanel.get() : nullptr;
    }
    GameObject* PausePanel() {
        EXPECT_TRUE(StartLevel(1));
        // The first battle opens with its intro panel; the sound button's tap must reach the pause panel.
        if (GameObject* intro = gc().introGO.get(); intro && intro->activeInHierarchy()) Tap(intro->Find("CloseButton"));
        gc().Pause(true);
        RunFrames(1);
        return engine().Find("PausePopup");
    }
    float Db(const char* param) {
        float db = 1.0f;
        EXPECT_TRUE(engine().mixer().GetFloat(param, db));
        return db;
    }
    static std::string Label(GameObject* button) { return button->FindChild("Label")->GetComponent<Text>()->text; }

    // What the player sees of one slider: its handle's centre as a share of the bar, the value
    // caption and how much of the gold fill shows.
    struct Seen {
        float handleShare;
        std::string value;
        float fill;
    };
    static Seen Look(GameObject* panel, const std::string& slider) {
        GameObject* bar = panel->FindChild(slider);
        const Rect b = bar->WorldRect();
        const Rect h = bar->FindChild("Handle")->WorldRect();
        return {(h.x + h.w / 2 - b.x) / b.w, panel->FindChild(slider + "Value")->GetComponent<Text>()->text,
                bar->FindChild("Fill")->GetComponent<Image>()->fillAmount};
    }
};

TEST_F(VolumeControlsTest, BothPanelsDrawTheSameRowsWithAHandleAndTheValue) {
    struct Shape {
        float barW, barH, trackH, handleW, valueW;
        std::string fillSprite, handleSprite, icon;
        bool operator==(const Shape&) const = default;
    };
    auto shapeOf = [](GameObject* panel, const std::string& name) {
        GameObject* bar = panel->FindChild(name);
        return Shape{bar->transform.size.x,
                     bar->transform.size.y,
                     bar->FindChild("Track")->transform.size.y,
                     bar->FindChild("Handle")->transform.size.x,
                     panel->FindChild(name + "Value")->transform.size.x,
                     bar->FindChild("Fill")->GetComponent<Image>()->sprite.sheet,
                     bar->FindChild("Handle")->GetComponent<Image>()->sprite.sheet,
                     panel->FindChild(name + "Icon")->GetComponent<Image>()->sprite.sheet};
    };
    GameObject* settings = SettingsPanel();
    ASSERT_NE(settings, nullptr);
    const Shape music = shapeOf(settings, "MusicVolSlider"), sound = shapeOf(settings, "SoundEffectSlider");
    EXPECT_EQ(music.fillSprite, sound.fillSprite) << "one colour for both volumes";
    EXPECT_NE(music.icon, sound.icon);
    EXPECT_GE(music.barH, 120.0f) << "a touch target";
    EXPECT_NE(settings->FindChild("SoundButton"), nullptr) << "a way back from silence in the menu too";

    GameObject* pause = PausePanel();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(shapeOf(pause, "MusicVolSlider") == music);
    EXPECT_TRUE(shapeOf(pause, "SoundEffectSlider") == sound);
}

TEST_F(VolumeControlsTest, HandleAndValueFollowTheSliderInBothPanels) {
    for (bool inBattle : {false, true}) {
        SCOPED_TRACE(inBattle ? "pause panel" : "settings");
        GameObject* panel = inBattle ? PausePanel() : SettingsPanel();
        ASSERT_NE(panel, nullptr);
        Slider* music = panel->FindChild("MusicVolSlider")->GetComponent<Slider>();
        Slider* sound = panel->FindChild("SoundEffectSlider")->GetComponent<Slider>();
        const struct {
            float music, sound;
            const char* musicText;
            const char* soundText;
        } steps[] = {{1.0f, 1.0f, "100%", "100%"}, {0.25f, 0.6f, "25%", "60%"}, {0.0f, 0.754f, "0%", "75%"}};
        for (const auto& step : steps) {
            music->SetValue(step.music);
            sound->SetValue(step.sound);
            RunFrames(1);
            const Seen m = Look(panel, "MusicVolSlider"), s = Look(panel, "SoundEffectSlider");
            EXPECT_NEAR(m.handleShare, step.music, 1e-3);
            EXPECT_NEAR(s.handleShare, step.sound, 1e-3);
            EXPECT_EQ(m.value, step.musicText);
            EXPECT_EQ(s.value, step.soundText);
            EXPECT_NEAR(m.fill, step.music, 1e-4);
            EXPECT_NEAR(s.fill, step.sound, 1e-4);
        }
    }
}

TEST_F(VolumeControlsTest, AMuteInTheBattleIsUndoneFromSettingsWithOnePress) {
    GameObject* pause = PausePanel();
    ASSERT_NE(pause, nullptr);
    GameObject* pauseButton = pause->FindChild("SoundButton");
    EXPECT_EQ(Label(pauseButton), VolumeMute::kMute);
    ASSERT_TRUE(Tap(pauseButton));
    RunFrames(1);
    EXPECT_EQ(Label(pauseButton), VolumeMute::kSoundOn);
    EXPECT_EQ(GameManager::gameSaveData.musicVolume, 0.0f);
    EXPECT_EQ(GameManager::gameSaveData.soundEffectVolume, 0.0f);

    GameObject* settings = SettingsPanel();
    ASSERT_NE(settings, nullptr);
    GameObject* button = settings->FindChild("SoundButton");
    EXPECT_EQ(Label(button), VolumeMute::kSoundOn) << "the menu knows the battle silenced everything";
    EXPECT_EQ(Look(settings, "MusicVolSlider").value, "0%");
    ASSERT_TRUE(Tap(button));
    RunFrames(1);
    EXPECT_EQ(Look(settings, "MusicVolSlider").value, "100%");
    EXPECT_EQ(Look(settings, "SoundEffectSlider").value, "100%");
    EXPECT_EQ(GameManager::gameSaveData.musicVolume, 1.0f) << "saved as a drag saves";
    EXPECT_EQ(GameManager::gameSaveData.soundEffectVolume, 1.0f);
    EXPECT_NEAR(Db("MusicVol"), 0.0f, 1e-4);
    EXPECT_NEAR(Db("SoundEffectVol"), 0.0f, 1e-4);
    EXPECT_EQ(Label(button), VolumeMute::kMute);

    // Two drags to the left silence everything as well: the button then offers the way back.
    settings->FindChild("MusicVolSlider")->GetComponent<Slider>()->SetValue(0.0f);
    RunFrames(1);
    EXPECT_EQ(Label(button), VolumeMute::kMute) << "one volume still plays";
    settings->FindChild("SoundEffectSlider")->GetComponent<Slider>()->SetValue(0.0f);
    RunFrames(1);
    EXPECT_EQ(Label(button), VolumeMute::kSoundOn);
}

}  // namespace
}  // namespace lumora::test
