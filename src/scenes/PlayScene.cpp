#include "scenes/PlayScene.h"

#include "battle/BannerGate.h"
#include "battle/BattleFeel.h"
#include "battle/FirstBattleTeacher.h"
#include "battle/FxSprite.h"
#include "battle/PauseKey.h"
#include "data/StageData.h"
#include "frontend/LevelManager.h"
#include "platform/io/Resources.h"
#include "scenes/PersistentHolders.h"
#include "scenes/PlayLayout.h"
#include "scenes/UiBuild.h"

namespace lumora {

std::string PlayScene::BackgroundFor(const Engine& engine, int stage) {
    // The battle is fought in the land of the stage whose folder its level record came from.
    if (const Resources* res = engine.resources()) {
        const std::vector<StageData> stages = StageData::LoadAll(*res);
        if (const StageData* s = StageData::Find(stages, stage)) return s->battleBackground;
    }
    return kDefaultBackground;
}

void PlayScene::Build(Engine& engine) {
    // The holders first: their first-frame steps (the inventory's lists) run before the
    // controller's level start.
    PersistentHolders::Build(engine);

    GameObject* canvas = engine.CreateObject("PlayCanvas");
    canvas->transform.size = {1080.0f, 1920.0f};
    canvas->AddComponent<Image>()->sprite = {BackgroundFor(engine, LevelManager::currentStage + 1), 0};
    ui::ExtendBackdrop(canvas);

    GameObject* controller = engine.CreateObject("GameplayControl");
    GameplayControl& gc = *controller->AddComponent<GameplayControl>();
    controller->AddComponent<PauseKey>();  // Esc pauses and continues

    BuildTopBar(engine, canvas, gc);
    for (const char* row : {"TopBar", "LevelProgress"})
        if (GameObject* o = canvas->FindChild(row)) ui::AnchorTop(o);
    BuildHeroes(engine, canvas, gc);
    BuildMonster(engine, canvas, gc);
    BuildStatusIcons(engine, canvas, gc);
    BuildPowerUps(engine, canvas, gc);
    BuildBoard(engine, canvas, gc);
    BuildEffects(engine, canvas, gc);
    // The effects' own layer over the board and under the popups, and what draws on it.
    if (Effects::enabled) {
        BattleFeel::layer = ui::Node(canvas, "FxLayer", {0, 0}, {0, 0});
        BattleFeel* feel = engine.CreateObject("BattleFeel")->AddComponent<BattleFeel>();
        feel->control = Ref<GameplayControl>(&gc);
        feel->party = canvas->FindChild("Party");
    }
    // The first battles' lessons and the answers to taps that do nothing: a pointer over the
    // board and a line in the notice strip above the figures.
    GameObject* teaching = ui::Node(canvas, "Teaching", {0, 0}, {0, 0});
    FirstBattleTeacher* teacher = engine.CreateObject("FirstBattleTeacher")->AddComponent<FirstBattleTeacher>();
    teacher->control = Ref<GameplayControl>(&gc);
    teacher->pointer = ui::MakeImage(teaching, "PairPointer", {0, 0}, {120, 120}, {"Fx/Pointer", 0})->gameObject();
    GameObject* line = ui::MakeImage(teaching, "TeachingLine", {0, play_layout::kNoticeY},
                                     {play_layout::kSafeWidth, play_layout::kNoticeHeight}, {"UI/PanelDark", 0})
                           ->gameObject();
    teacher->line = line;
    teacher->lineText = ui::MakeText(line, "Text", {0, 0}, {play_layout::kSafeWidth - 40, play_layout::kNoticeHeight - 10},
                                     "", 40.0f, Color::Hex(0xFFF4D0));
    BuildPopups(engine, canvas, gc);
    if (GameObject* win = gc.winPopup.get()) {
        auto lesson = [&](const char* name, float y, const FirstBattleTeacher::Lesson& l) {
            Text* t = ui::MakeText(win, name, {0, y}, {860, 64}, l.text, 38.0f, Color::Hex(0x3A2A1A));
            t->outline = false;
            return t->gameObject();
        };
        teacher->starsLine = lesson("StarsLine", -330, FirstBattleTeacher::kStars);
        teacher->heartsLine = lesson("HeartsLine", -410, FirstBattleTeacher::kHearts);
    }
    // Confirmations open over the pause popup; tutorials over the board.
    BuildPanels(engine, canvas, gc);

    // The boss banner and the board's banner never stand on screen together: the newer shows.
    BannerGate* banners = controller->AddComponent<BannerGate>();
    banners->banners = {gc.bossBattleGO, gc.noMoreMovesText};
}

}  // namespace lumora
