#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lumora {

class FocusNavigator;
class Renderer;
class SdlAudio;
class SdlInput;

// Pixels read back from the window: 0xAARRGGBB, row by row from the top.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Empty() const { return pixels.empty(); }
};

// The game in a desktop window: an SDL2 window (portrait, resizable, HiDPI aware, F11 for full
// screen) letter-boxing the 1080x1920 canvas, with the engine stepped once per displayed frame
// on the real clock, its tree drawn, pointer, touch and keys routed in, and its audio sources
// played. The engine is made at construction, so scenes can be registered before Open.
//
//   SdlApp app({dataDir, assetsRoot});
//   if (!app.Open(&err)) { print err; return 2; }
//   return app.Run([](Engine& e) { register scenes; e.LoadSceneNow("..."); });
class SdlApp {
public:
    struct Options {
        std::string dataDir;     // settings and analytics live here (must exist)
        std::string assetsRoot;  // resources and fonts; empty = none
        Vec2 windowSize{540, 960};  // in window points
        // The player's window: shrink the first window to the display's usable area (keeping
        // its shape) and remember the size the player gives it (stored settings), for the next
        // start. Off for tests and screenshots, which want the exact size asked for.
        bool fitToDisplay = false;
        bool rememberSize = false;
        // A player's start: a driver that shows nothing (SDL's fallback when no display answers)
        // is refused with the no-display message, unless SDL_VIDEODRIVER names it.
        bool requireDisplay = false;
        bool vsync = true;
        bool fullscreen = false;
        std::string renderDriver;  // "" = SDL's choice; "software", "opengl", ... (tests pin one)
        std::string title = "Lumora";
        // > 0: the engine runs on a manual clock moved by this many seconds per frame (repeatable
        // screenshots: N frames are N x this of game time). 0: the real clock.
        double fixedFrameSeconds = 0.0;
        // When the program started, for the cold-start figure (default: construction).
        std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
        // Called when the page goes to the background (a hidden browser tab), before the
        // frame that follows; the game pauses a battle there. Empty: nothing.
        std::function<void(Engine&)> onBackground;
        // Answers a test driver's question about the screen (browser pages opened with ?test
        // only); the answer is JSON. Empty: none.
        std::function<std::string(Engine&, const std::string& question)> testQuery;
    };

    explicit SdlApp(Options options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Starts SDL and opens the window. On failure returns false with a message for the player
    // (naming xvfb-run and the headless options when there is no display).
    bool Open(std::string* error = nullptr);
    bool isOpen() const { return window_ != nullptr; }

    Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }

    // Opens if needed, calls setup, then runs frames until the window closes; returns the exit
    // code (0, or 2 when no window could be opened).
    int Run(const std::function<void(Engine&)>& setup = {});
    // Opens if needed, calls setup, renders `frames` frames and writes the last one to a PNG.
    bool RunFramesAndScreenshot(int frames, const std::string& pngPath, const std::function<void(Engine&)>& setup = {});

    // One frame: events, engine step, audio, then draw and present only when something on
    // screen changed (FrameFingerprint) or the window asked for it; an interactive window then
    // waits out the rest of the display's refresh period, so a still screen costs next to
    // nothing. `capture` always draws and reads the pixels back (before presenting) into
    // lastCapture().
    void Frame(bool capture = false);
    void RunFrames(int frames, bool captureLast = false);
    const Capture& lastCapture() const { return capture_; }
    bool WritePng(const Capture& capture, const std::string& path) const;
    // A PNG read back as a capture (empty when it cannot be read).
    static Capture ReadPng(const std::string& path);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_ || engine_->quitRequested(); }
    // The window's size in points as it was opened.
    Vec2 openedSize() const { return openedSize_; }
    // Stores the window's current size when the player changed it (the frame loop's end does
    // it; a window closed by its close button or by the game's Quit button ends there).
    void SaveWindowSize();

    // Scripted input through SDL's own event queue, handled on the next Frame exactly as the
    // real device's would be. Window points (origin top-left), finger positions 0..1.
    void PushMouseTap(Vec2 windowPoint);
    void PushMouseDrag(Vec2 fromPoint, Vec2 toPoint);
    void PushFingerTap(Vec2 normalised);
    void PushKey(Key key);
    // As the player dragging the window's edge: the new size arrives with the next Frame.
    void PushWindowResize(Vec2 points);
    // The window's size in points now.
    Vec2 windowSize() const { return WindowPoints(); }
    // The next frame is drawn even if the engine's picture did not change (a picture's file
    // arrived after it was first asked for).
    void RequestRedraw() { redraw_ = true; }

    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }

    // Canvas to window point and back, through the current letterbox.
    Vec2 CanvasToWindow(Vec2 canvas) const;
    Vec2 WindowToCanvas(Vec2 windowPoint) const;
    Vec2 drawableSize() const;

    FocusNavigator& focus() { return *focus_; }
    Renderer& renderer() { return *renderer_; }
    const SdlAudio* audio() const { return audio_.get(); }
    std::string rendererName() const;
    // Seconds from startTime to the first presented frame (< 0 before it).
    double firstFrameSeconds() const { return firstFrameSeconds_; }
    // Frames stepped, and of those the ones drawn and presented.
    long framesStepped() const { return framesStepped_; }
    long framesDrawn() const { return framesDrawn_; }

private:
    void PumpEvents();
    Vec2 InitialWindowSize() const;
    // `wanted` fitted to the display when the options say so.
    Vec2 FittedSize(Vec2 wanted) const;
    Vec2 PointScale() const;
    Vec2 WindowPoints() const;

    Options options_;
    SystemClock systemClock_;
    ManualClock manualClock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<FocusNavigator> focus_;
    std::unique_ptr<SdlInput> input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    bool sdlStarted_ = false;
    bool quit_ = false;
    Vec2 openedSize_{};
    Vec2 chosenSize_{};  // set when the player resized the window (not in full screen)
    bool fullscreen_ = false;
    bool presented_ = false;
    double firstFrameSeconds_ = -1.0;
    int refreshRate_ = 60;
    bool redraw_ = true;  // the window's contents were lost or resized: draw whatever the digest says
    uint64_t lastFingerprint_ = 0;
    long framesStepped_ = 0;
    long framesDrawn_ = 0;
    void (*glFinish_)() = nullptr;  // OpenGL renderers: waits for the frame's drawing
    Capture capture_;
};

}  // namespace lumora
