// Cost of one displayed frame in the desktop backend: a busy scene (300 sprites, 50 labels, a
// bar, a fade overlay) stepped and drawn into an offscreen window, and the cold start from
// nothing to the first presented frame. Runs on SDL's offscreen video driver unless
// SDL_VIDEODRIVER says otherwise; the renderer is SDL's default there (OpenGL) or "software".
#include <benchmark/benchmark.h>

#if LUMORA_HAVE_SDL
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/DemoScene.h"
#include "platform/sdl/SdlApp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using namespace lumora;

const std::string& Folder() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "lumora-bench-render";
        std::filesystem::create_directories(d / "data");
        DemoScene::WriteAssets((d / "assets").string());
        return d.string();
    }();
    return dir;
}

std::unique_ptr<SdlApp> OpenApp(const std::string& renderDriver, benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlApp::Options o;
    o.dataDir = Folder() + "/data";
    o.assetsRoot = Folder() + "/assets";
    o.vsync = false;
    o.fixedFrameSeconds = 1.0 / 60.0;
    o.renderDriver = renderDriver;
    auto app = std::make_unique<SdlApp>(o);
    std::string err;
    if (!app->Open(&err)) {
        state.SkipWithError(err.c_str());
        return nullptr;
    }
    return app;
}

// Changes a few labels now and then, as a battle's counters and rising numbers do.
class Ticker : public Component {
public:
    std::vector<Ref<Text>> labels;
    void Update() override {
        const long f = engine().time().frameCount;
        if (f % 30 != 0) return;
        for (size_t i = 0; i < labels.size(); ++i)
            if (Text* t = labels[i].get()) t->text = std::to_string(f / 30 * 7 + static_cast<long>(i) * 13);
    }
};

void BuildBusyScene(Engine& e) {
    GameObject* root = e.CreateObject("Busy");
    root->transform.size = {1080, 1920};
    root->AddComponent<Image>()->color = Color::Hex(0x1E3A34);
    for (int i = 0; i < 300; ++i) {
        GameObject* o = e.CreateObject("Sprite" + std::to_string(i), root);
        o->transform.localPosition = {-480.0f + (i % 15) * 68.0f, -900.0f + (i / 15) * 90.0f, 0};
        o->transform.size = {96, 96};
        o->transform.localRotation = (i % 3 == 0) ? i * 7.0f : 0.0f;
        auto* img = o->AddComponent<Image>();
        img->sprite = Sprite{DemoScene::kSheet, i % 3};
        img->color = Color{1.0f, 0.6f + (i % 5) * 0.1f, 1.0f, 0.5f + (i % 2) * 0.5f};
        if (i % 3 == 2) img->fillAmount = 0.25f + (i % 4) * 0.25f;
    }
    auto* ticker = root->AddComponent<Ticker>();
    for (int i = 0; i < 50; ++i) {
        GameObject* o = e.CreateObject("Label" + std::to_string(i), root);
        o->transform.localPosition = {-400.0f + (i % 5) * 200.0f, -800.0f + (i / 5) * 170.0f, 0};
        o->transform.size = {190, 70};
        auto* t = o->AddComponent<Text>();
        t->text = i % 4 == 0 ? "Attack +" + std::to_string(i) : std::to_string(1000 + i * 37);
        t->fontSize = 40.0f + (i % 3) * 8.0f;
        t->font = static_cast<FontFace>(i % 3);
        t->outline = i % 2 == 0;
        if (i < 5) ticker->labels.push_back(t);
    }
    GameObject* bar = e.CreateObject("Bar", root);
    bar->transform.localPosition = {0, 880, 0};
    bar->transform.size = {900, 50};
    bar->AddComponent<Slider>()->SetValue(0.6f);
    GameObject* fade = e.CreateObject("Fade");
    fade->sortingOrder = 100;
    fade->AddComponent<Overlay>()->alpha = 0.25f;
}

void BM_BusyFrame(benchmark::State& state, const std::string& renderDriver) {
    auto app = OpenApp(renderDriver, state);
    if (!app) return;
    BuildBusyScene(app->engine());
    app->RunFrames(60);  // textures and labels made, caches warm
    for (auto _ : state) app->Frame();
    state.SetLabel(app->rendererName());
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SdlApp::Options o;
        o.dataDir = Folder() + "/data";
        o.assetsRoot = Folder() + "/assets";
        o.vsync = false;
        o.fixedFrameSeconds = 1.0 / 60.0;
        o.startTime = std::chrono::steady_clock::now();
        SdlApp app(o);
        std::string err;
        if (!app.Open(&err)) {
            state.SkipWithError(err.c_str());
            return;
        }
        DemoScene::Register(app.engine());
        app.engine().LoadSceneNow(DemoScene::kName);
        app.Frame();
        state.SetIterationTime(app.firstFrameSeconds());
    }
}

}  // namespace

// CPU of the game's own thread (the engine step and the draw calls)...
BENCHMARK_CAPTURE(BM_BusyFrame, gl, std::string())
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// ...and of the whole process, which adds Mesa's software rasteriser threads on a machine
// without a GPU.
BENCHMARK_CAPTURE(BM_BusyFrame, gl_all_threads, std::string())
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BusyFrame, software, std::string("software"))
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ColdStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
#endif

BENCHMARK_MAIN();
