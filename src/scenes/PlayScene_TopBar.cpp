// Top of the screen: level caption, pause button, level progress bar with its marks and end
// marker, the mode panel (time or turns left).
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildTopBar(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* bar = ui::Node(canvas, "TopBar", {0, 840}, {1080, 240});
    Ref<GameplayControl> ctl(&gc);

    gc.tLevel = ui::MakeText(bar, "LevelText", {0, 60}, {500, 80}, "Level", 56.0f);
    ui::MakeButton(bar, "PauseButton", {-460, 60}, {110, 110}, "", [ctl] {
        if (ctl) ctl->Pause(true);
    }, {"Icons/Pause", 0});

    Slider* level = ui::MakeSlider(bar, "LevelSlider", {0, -20}, {600, 36}, Color::Hex(0xE8B13A));
    gc.levelSlider = level;
    gc.sliderMark1 = ui::MakeImage(level->gameObject(), "SliderMark1", {-200, 14}, {12, 44},
                                   {}, Color::Hex(0xFFF4D0))->gameObject();
    gc.sliderMark2 = ui::MakeImage(level->gameObject(), "SliderMark2", {-200, 14}, {12, 44},
                                   {}, Color::Hex(0xFFF4D0))->gameObject();
    Image* end = ui::MakeImage(bar, "LevelCompleteImage", {330, -20}, {72, 72}, {"Icons/Chest", 0});
    gc.levelCompleteImage = end;
    gc.levelCompleteSprite = {"Icons/Chest", 0};
    gc.levelCompletText = ui::MakeText(end->gameObject(), "LevelCompleteText", {0, -50}, {140, 40}, "Win", 30.0f);
    gc.currentMonsterText = ui::MakeText(bar, "CurrentMonsterText", {-360, -20}, {80, 50}, "0", 40.0f);
    gc.totalMonsterText = ui::MakeText(bar, "TotalMonsterText", {-290, -20}, {80, 50}, "0", 40.0f);

    GameObject* mode = ui::Node(bar, "GameModeUI", {420, 40}, {200, 160});
    mode->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    gc.gameModeUI = mode;
    gc.gameModeUITypeText = ui::MakeText(mode, "TypeText", {0, 40}, {180, 70}, "", 28.0f);
    gc.gameModeUICounterText = ui::MakeText(mode, "CounterText", {0, -30}, {180, 80}, "", 36.0f);
}

}  // namespace lumora
