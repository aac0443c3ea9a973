#pragma once
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/ui/ScreenFit.h"

namespace lumora {

class LocalAnalytics;
class Resources;

// The engine without a window: a manual clock stepped at a fixed rate (60 frames per second
// unless set), as fast as the machine allows. Used by the tests, the simulator and the headless game runner.
class HeadlessApp {
public:
    struct Options {
        std::string dataDir;     // required: save files and settings live here
        std::string assetsRoot;  // resources; empty = no resources
        int64_t startTicks = ManualClock::kDefaultStartTicks;
        // When set, used instead of reading assetsRoot anew (one set of assets for many engines).
        std::shared_ptr<Resources> resources;

        // The usual two, the rest at their defaults (a braced list that leaves fields out draws
        // a missing-initializer warning).
        static Options For(std::string dataDir, std::string assetsRoot) {
            Options o;
            o.dataDir = std::move(dataDir);
            o.assetsRoot = std::move(assetsRoot);
            return o;
        }
    };
    explicit HeadlessApp(const Options& options);
    ~HeadlessApp();

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The clock's step per frame from now on (frame-rate independence is tested at several).
    void SetFrameRate(double framesPerSecond) { frameSeconds_ = 1.0 / framesPerSecond; }
    double frameSeconds() const { return frameSeconds_; }

    Engine& engine() { return *engine_; }
    ManualClock& clock() { return clock_; }
    const std::string& dataDir() const { return dataDir_; }
    LocalAnalytics* analytics() const { return analytics_; }

    // The screen the scenes lay out on, as a window of `pixels` with `insets` would show the
    // canvas (platform/ui/ScreenFit.h); the design rectangle until it is set.
    void SetScreen(Vec2 pixels, SafeInsets insets = {});

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Steps frames until `done` holds or `maxSeconds` of real time passed; true if it held.
    template <typename Pred>
    bool RunUntil(Pred done, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds / frameSeconds_ + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }

    // A tap at the centre of the object's rectangle, routed like a real one (pointer down and
    // up, then one frame). Returns false when the object has no rectangle on the canvas.
    bool Tap(GameObject* object);
    bool TapAt(Vec2 canvasPos);

private:
    ManualClock clock_;
    double frameSeconds_ = kFrameSeconds;
    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
    LocalAnalytics* analytics_ = nullptr;
};

}  // namespace lumora
