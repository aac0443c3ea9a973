// Cost of one displayed frame of a busy battle: the real play scene of a timed level (its timer
// counting), with every card flipping, all combatants attacking, all eight damage numbers rising
// and a status tick on the monster, stepped and drawn into an offscreen window. Runs on SDL's
// offscreen video driver unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#if LUMORA_HAVE_SDL
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "combat/BleedLoseEffect.h"
#include "combat/Character.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/EnemyBleedLoseEffect.h"
#include "combat/EnemyPoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/WitherLoseEffect.h"
#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/io/Settings.h"
#include "platform/sdl/SdlApp.h"
#include "scenes/Scenes.h"

namespace {

using namespace lumora;

// Keeps everything moving: each half second every card starts a flip, every combatant's
// animator an attack, every damage number a rise, and the monster a poison tick.
class BattleStorm : public Component {
public:
    void Update() override {
        if (engine().time().frameCount % 30 != 0) return;
        GameplayControl* gc = GameplayControl::instance.get();
        if (!gc) return;
        up_ = !up_;
        for (const auto& c : gc->listCardActive)
            if (Card* card = c.get()) card->SetFaceType(up_ ? CardFaceType::FACE_UP : CardFaceType::FACE_DOWN);
        for (const Ref<Character>* hero : {&gc->warrior, &gc->archer, &gc->mage})
            if (Character* h = hero->get(); h && h->animator)
                h->animator->SetBool(hero == &gc->archer ? "SimpleBowShot" : "Slash", true);
        if (Character* m = gc->monster ? gc->monster->characterControl.get() : nullptr) {
            if (m->animator) m->animator->SetBool(up_ ? "Attack" : "Hit", true);
            m->MonsterTakePoisonDamage(0);
        }
        if (gc->hpLoseEffect) gc->hpLoseEffect->SetHpLoseValue(12);
        if (gc->critHpLoseEffect) gc->critHpLoseEffect->SetHpLoseValue(24);
        if (gc->poisonLoseEffect) gc->poisonLoseEffect->SetPoisonLoseValue(2);
        if (gc->bleedLoseEffect) gc->bleedLoseEffect->SetBleedLoseValue(3);
        if (gc->witherLoseEffect) gc->witherLoseEffect->SetWitherLoseValue(1);
        if (gc->enemyPoisonLoseEffect) gc->enemyPoisonLoseEffect->SetPoisonLoseValue(2);
        if (gc->enemyBleedLoseEffect) gc->enemyBleedLoseEffect->SetBleedLoseValue(3);
        if (gc->enemyWitherLoseEffect) gc->enemyWitherLoseEffect->SetWitherLoseValue(1);
        // Nobody dies: the frame stays a battle frame.
        gc->SetMonsterHp(999);
        gc->SetHp(999);
    }

private:
    bool up_ = false;
};

void BM_BusyBattleFrame(benchmark::State& state, const std::string& renderDriver) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = std::filesystem::temp_directory_path() / "lumora-bench-battle";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameManager::ResetForTests(dir.string());
    SdlApp::Options o;
    o.dataDir = dir.string();
    o.assetsRoot = LUMORA_DEFAULT_ASSETS_DIR;
    o.windowSize = {540, 960};
    o.vsync = false;
    o.fixedFrameSeconds = 1.0 / 60.0;
    o.renderDriver = renderDriver;
    auto app = std::make_unique<SdlApp>(o);
    std::string err;
    if (!app->Open(&err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    Engine& e = app->engine();
    Scenes::RegisterAll(e);
    for (const char* key : {"SwapTutorial", "IceTutorial", "MudTutorial", "PoisonTutorial", "BleedingTutorial",
                            "WitherTutorial", "Tutorial"})
        e.settings()->SetInt(key, 1);
    LevelManager::currentStage = 0;
    GameManager::currentLevel = 3;  // a timed level: its timer counts every second
    GameManager::gameState = GameState::SELECT_LEVEL;
    e.LoadSceneNow(Scenes::kPlay);
    GameManager::SaveLevelCoins(3, 100, 1);
    for (int i = 0; i < 600 && GameManager::gameState != GameState::PLAYING; ++i) app->Frame();
    if (GameManager::gameState != GameState::PLAYING) {
        state.SkipWithError("the battle did not open");
        return;
    }
    e.CreateObject("BattleStorm")->AddComponent<BattleStorm>();
    app->RunFrames(120);  // every texture and label made, caches warm
    for (auto _ : state) app->Frame();
    state.SetLabel(app->rendererName());
}

}  // namespace

// CPU of the game's own thread (engine step and draw calls)...
BENCHMARK_CAPTURE(BM_BusyBattleFrame, gl, std::string())
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// ...and of the whole process, which adds Mesa's rasteriser threads on a machine without a GPU.
BENCHMARK_CAPTURE(BM_BusyBattleFrame, gl_all_threads, std::string())
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BusyBattleFrame, software, std::string("software"))
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

BENCHMARK_MAIN();
