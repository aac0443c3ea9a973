// One frame of a busy scene: 2,000 objects each with a per-frame component and 500 timed
// sequences waiting (half on game time, half on real time, re-arming as they resume).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessApp.h"

namespace {

using namespace lumora;

struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90.0f * engine().time().deltaTime;
        transform().localRotation = angle;
    }
};

Routine Pulse(float period, bool realtime) {
    for (;;) {
        if (realtime)
            co_await WaitRealtime(period);
        else
            co_await WaitSeconds(period);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    GameObject* root = engine.CreateObject("root");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 2000; ++i) {
        auto* o = engine.CreateObject("obj", root);
        o->transform.size = {10, 10};
        spinners.push_back(o->AddComponent<Spinner>());
    }
    for (int i = 0; i < 500; ++i)
        spinners[i]->StartCoroutine(Pulse(0.25f + (i % 7) * 0.05f, i % 2 == 0));
    for (auto _ : state) {
        clock.Advance(HeadlessApp::kFrameSeconds);
        engine.Step();
    }
    state.counters["running"] = static_cast<double>(engine.scheduler().RunningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
