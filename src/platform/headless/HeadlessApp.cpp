/*
 * Wires an engine to a manual clock, settings, optional resources and recording services, then
 * drives it by hand: RunFrames advances the clock before each engine step, and the timed runs and
 * taps all go through it.
 */
#include "platform/headless/HeadlessApp.h"

#include "platform/io/Resources.h"
#include "platform/io/Settings.h"
#include "platform/services/Services.h"

namespace lumora {

HeadlessApp::HeadlessApp(const Options& options) : clock_(options.startTicks), dataDir_(options.dataDir) {
    engine_ = std::make_unique<Engine>(clock_);
    engine_->SetSettings(std::make_unique<Settings>(dataDir_));
    if (options.resources)
        engine_->SetResources(options.resources);
    else if (!options.assetsRoot.empty())
        engine_->SetResources(std::make_unique<Resources>(options.assetsRoot));
    auto services = std::make_unique<Services>();
    auto analytics = std::make_unique<LocalAnalytics>(dataDir_ + "/events.jsonl", &clock_);
    // Ownership moves into the services on the next line, so this plain pointer is kept for
    // analytics() and must not outlive them.
    analytics_ = analytics.get();
    services->analytics = std::move(analytics);
    services->share = std::make_unique<RecordingShareSheet>();
    services->links = std::make_unique<RecordingLinkOpener>();
    engine_->SetServices(std::move(services));
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.Advance(frameSeconds_);
        engine_->Step();
    }
}

// Rounds to the nearest whole frame: at 60 frames per second, 0.02 s gives 1.2 + 0.5 = 1.7, so one
// frame; less than half a frame runs none.
void HeadlessApp::RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / frameSeconds_ + 0.5)); }

bool HeadlessApp::Tap(GameObject* object) {
    if (!object) return false;
    Rect r = object->WorldRect();
    if (r.w <= 0 || r.h <= 0) return false;
    return TapAt(Vec2{r.x + r.w / 2, r.y + r.h / 2});
}

bool HeadlessApp::TapAt(Vec2 p) {
    engine_->input().QueuePointerDown(p);
    engine_->input().QueuePointerUp(p);
    RunFrames(1);
    return true;
}

void HeadlessApp::SetScreen(Vec2 pixels, SafeInsets insets) { engine_->SetCanvasView(FitScreen(pixels, insets).view); }

}  // namespace lumora
