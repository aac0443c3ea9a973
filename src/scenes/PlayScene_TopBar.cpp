// Top of the screen, inside the 48-unit safe margin (y 912 down to about 704): the pause button,
// the level caption and the mode panel (time or turns left) on the first row; the monsters beaten
// out of the level's count, the level progress bar with its marks and the end-of-level chest on
// the second.
#include <tuple>

#include "battle/TimerUnits.h"
#include "scenes/PlayScene.h"
#include "scenes/PlayLayout.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildTopBar(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    using namespace play_layout;
    GameObject* bar = ui::Node(canvas, "TopBar", {0, kTopRowY}, {kSafeWidth, 120});
    Ref<GameplayControl> ctl(&gc);

    ui::MakeButton(bar, "PauseButton", {kSafeLeft + 60, 0}, {120, 120}, "", [ctl] {
        if (ctl) ctl->Pause(true);
    }, {"Icons/Pause", 0});
    gc.tLevel = ui::MakeText(bar, "LevelText", {0, 0}, {400, 90}, "Level", 60.0f);
    gc.tLevel->font = FontFace::Display;

    // The mode panel: its kind on the left ("Turns\nLeft"), the count on the right.
    GameObject* mode = ui::Node(bar, "GameModeUI", {kSafeRight - 140, 0}, {280, 120});
    mode->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    gc.gameModeUI = mode;
    gc.gameModeUITypeText = ui::MakeText(mode, "TypeText", {-62, 0}, {136, 100}, "", 36.0f);
    gc.gameModeUICounterText = ui::MakeText(mode, "CounterText", {68, 0}, {124, 100}, "", 56.0f);
    gc.gameModeUICounterText->font = FontFace::Display;
    gc.gameModeUICounterText->color = Color::Hex(0xE8B13A);
    // A timed level's count reads as a clock: minutes over seconds, each beside its unit.
    TimerUnits* clock = mode->AddComponent<TimerUnits>();
    clock->typeText = gc.gameModeUITypeText;
    clock->counterText = gc.gameModeUICounterText;
    GameObject* units = ui::Node(mode, "TimerUnits", {104, 0}, {64, 100});
    for (auto [name, caption, y] : {std::tuple{"Minutes", "min", 25.0f}, std::tuple{"Seconds", "sec", -25.0f}}) {
        Text* u = ui::MakeText(units, name, {0, y}, {64, 50}, caption, 36.0f, Color::Hex(0xE8B13A));
        u->align = TextAlign::Left;
    }
    units->SetActive(false);
    clock->units = units;

    // Second row: "beaten / all", the bar (400 wide: the controller puts its marks at the thirds
    // and the middle of that width) and the chest.
    GameObject* progress = ui::Node(canvas, "LevelProgress", {0, kProgressRowY}, {kSafeWidth, kProgressRowHeight});
    gc.currentMonsterText = ui::MakeText(progress, "CurrentMonsterText", {-350, 0}, {70, 60}, "0", 44.0f);
    ui::MakeText(progress, "Of", {-300, 0}, {30, 60}, "/", 44.0f);
    gc.totalMonsterText = ui::MakeText(progress, "TotalMonsterText", {-250, 0}, {70, 60}, "0", 44.0f);
    for (Ref<Text>* t : {&gc.currentMonsterText, &gc.totalMonsterText}) (*t)->font = FontFace::Display;

    Slider* level = ui::MakeSlider(progress, "LevelSlider", {0, 0}, {400, 36}, Color::Hex(0xE8B13A));
    gc.levelSlider = level;
    gc.sliderMark1 = ui::MakeImage(level->gameObject(), "SliderMark1", {-200, 14}, {12, 44},
                                   {}, Color::Hex(0xFFF4D0))->gameObject();
    gc.sliderMark2 = ui::MakeImage(level->gameObject(), "SliderMark2", {-200, 14}, {12, 44},
                                   {}, Color::Hex(0xFFF4D0))->gameObject();
    Image* end = ui::MakeImage(progress, "LevelCompleteImage", {260, 0}, {76, 76}, {"Icons/Chest", 0});
    end->preserveAspect = true;
    gc.levelCompleteImage = end;
    gc.levelCompleteSprite = {"Icons/ChestOpen", 0};  // the chest opens when the last monster falls
    gc.levelCompletText = ui::MakeText(end->gameObject(), "LevelCompleteText", {102, 0}, {120, 56}, "Win", 40.0f);
}

}  // namespace lumora
