#include "platform/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/io/FileRead.h"
#include "platform/io/Resources.h"
#include "platform/io/Settings.h"
#include "platform/sdl/ClipboardShareSheet.h"
#include "platform/sdl/FocusNavigator.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/WindowFit.h"
#include "platform/ui/FrameFingerprint.h"
#include "platform/services/Services.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserPage.h"
#include "platform/web/BrowserServices.h"
#endif

namespace lumora {

namespace {

// A window that could not be made on a display that is there: no hint about displays, which
// would send the player looking in the wrong place.
std::string WindowFailedMessage(Vec2 size, const std::string& sdlError) {
    return "lumora: cannot open a " + std::to_string(static_cast<int>(size.x)) + "x" +
           std::to_string(static_cast<int>(size.y)) + " window (" + sdlError + ")";
}

std::string NoWindowMessage(const std::string& sdlError) {
    return "lumora: cannot open a window (" + sdlError +
           ").\n"
           "  No display? Run it under a virtual one:  xvfb-run -a lumora ...\n"
           "  or render without any display:           SDL_VIDEODRIVER=offscreen lumora --screenshot FILE --frames N\n"
           "  (the headless engine and the simulator need no display at all).";
}

// An SDL stream that appends what is written to `out`.
SDL_RWops* MemoryWriter(std::string* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return size;
        return SDL_SetError("the screenshot stream only appends");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(ptr), size * num);
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

// Writes `bytes` to `path` in place (a screenshot may go to any file the user names, a device
// included), checking the write and the close.
bool WritePlainFile(const std::string& path, const std::string& bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "'" + path + "': " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *error = "'" + path + "': " + std::strerror(n < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        *error = "'" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

// Without any display to talk to, SDL can still pick a driver that shows nothing, and the game
// would run with no window and no error. Fail at once and say what to do instead.
std::optional<std::string> NoDisplayProblem() {
#ifdef __EMSCRIPTEN__
    return std::nullopt;  // the page's canvas is the display
#endif
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return std::nullopt;
    return std::string("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

// SDL, finding no display at DISPLAY or WAYLAND_DISPLAY, falls back to a driver that shows
// nothing (offscreen, dummy). That is right when it was asked for by name (screenshots, tests);
// for a player it is a game with no window running for ever.
std::optional<std::string> NoRealWindowProblem() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0))
        return std::nullopt;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && SDL_strcasecmp(asked, driver) == 0) return std::nullopt;
    // Built by appending: GCC 12's -Wrestrict misreads the same text made with operator+.
    auto named = [](const char* name) {
        const char* v = std::getenv(name);
        std::string out = name;
        out += '=';
        if (v && *v) {
            out += '\'';
            out += v;
            out += '\'';
        } else {
            out += "(not set)";
        }
        return out;
    };
    return "no display answers at " + named("DISPLAY") + " or " + named("WAYLAND_DISPLAY") +
           "; only SDL's '" + driver + "' driver, which shows nothing, started";
}

// A hang-up (the terminal closed, a session ending) leaves as SIGTERM and SIGINT do, through
// the frame loop's end, which keeps the window's size. SDL turns those two into its quit event;
// this one is noted here and read by PumpEvents.
volatile std::sig_atomic_t hangUp = 0;

void OnHangUp(int) { hangUp = 1; }

void CatchHangUp() {
#ifndef __EMSCRIPTEN__
    struct sigaction old {};
    if (::sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;  // nohup's SIG_IGN stays
    struct sigaction sa {};
    sa.sa_handler = OnHangUp;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGHUP, &sa, nullptr);
#endif
}

SDL_Keycode Keycode(Key key) {
    switch (key) {
        case Key::Escape: return SDLK_ESCAPE;
        case Key::Enter: return SDLK_RETURN;
        case Key::Space: return SDLK_SPACE;
        case Key::Up: return SDLK_UP;
        case Key::Down: return SDLK_DOWN;
        case Key::Left: return SDLK_LEFT;
        case Key::Right: return SDLK_RIGHT;
        case Key::Tab: return SDLK_TAB;
        case Key::F11: return SDLK_F11;
        case Key::Backspace: return SDLK_BACKSPACE;
        case Key::Count: break;
    }
    return SDLK_UNKNOWN;
}

}  // namespace

SdlApp::SdlApp(Options options) : options_(std::move(options)) {
    Clock& clock = options_.fixedFrameSeconds > 0 ? static_cast<Clock&>(manualClock_) : systemClock_;
    engine_ = std::make_unique<Engine>(clock);
    if (!options_.dataDir.empty()) engine_->SetSettings(std::make_unique<Settings>(options_.dataDir));
    if (!options_.assetsRoot.empty())
        engine_->SetResources(std::make_unique<Resources>(options_.assetsRoot, /*decodeAudio=*/true));
    auto services = std::make_unique<Services>();
    if (!options_.dataDir.empty())
        services->analytics = std::make_unique<LocalAnalytics>(options_.dataDir + "/events.jsonl", &clock);
#ifdef __EMSCRIPTEN__
    services->share = std::make_unique<BrowserShareSheet>();
    services->links = std::make_unique<BrowserLinkOpener>();
    services->haptics = std::make_unique<BrowserHaptics>();
    engine_->systemReducedMotion = BrowserPrefersReducedMotion();
#else
    services->share = std::make_unique<ClipboardShareSheet>();
    services->links = std::make_unique<XdgLinkOpener>();
#endif
    engine_->SetServices(std::move(services));
    focus_ = std::make_unique<FocusNavigator>(*engine_);
    input_ = std::make_unique<SdlInput>(*engine_, *focus_);
}

SdlApp::~SdlApp() {
    if (framesStepped_ > 0) Log::Info("sdl: {} frames stepped, {} frames drawn", framesStepped_, framesDrawn_);
    audio_.reset();
    // The engine's objects go before the window, so nothing outlives what it was drawn with.
    engine_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

bool SdlApp::Open(std::string* error) {
    if (window_) return true;
    auto fail = [&](const std::string& msg) {
        if (error) *error = msg;
        return false;
    };
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (!sdlStarted_) {
        if (auto problem = NoDisplayProblem()) return fail(NoWindowMessage(*problem));
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(NoWindowMessage(SDL_GetError()));
        if (options_.requireDisplay) {
            if (auto problem = NoRealWindowProblem()) {
                SDL_Quit();
                return fail(NoWindowMessage(*problem));
            }
        }
        sdlStarted_ = true;
        CatchHangUp();
        IMG_Init(IMG_INIT_PNG);
        if (TTF_Init() != 0) Log::Warn("text: SDL_ttf did not start ({})", TTF_GetError());
    }
#ifdef __EMSCRIPTEN__
    // The canvas fills the page (SDL follows the page's size from then on, since the window is
    // resizable); the browser's frame callback paces the loop, so no vsync wait is asked for.
    // The page's size is the window's: nothing to remember or fit to a display.
    options_.windowSize = BrowserViewportSize(options_.windowSize);
    SetBuildId(BrowserBuildId());
    options_.vsync = false;
    options_.rememberSize = false;
    options_.fitToDisplay = false;
#endif
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    Vec2 size = InitialWindowSize();
    auto create = [&](Vec2 points) {
        return SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(points.x), static_cast<int>(points.y), flags);
    };
    window_ = create(size);
    if (!window_) {
        // A remembered size must never keep the game from starting: the default instead.
        const Vec2 fallback = FittedSize(options_.windowSize);
        if (fallback.x == size.x && fallback.y == size.y) return fail(WindowFailedMessage(size, SDL_GetError()));
        Log::Warn("sdl: a {}x{} window cannot be opened ({}); opening {}x{}", static_cast<int>(size.x),
                  static_cast<int>(size.y), SDL_GetError(), static_cast<int>(fallback.x), static_cast<int>(fallback.y));
        size = fallback;
        window_ = create(size);
        if (!window_) return fail(WindowFailedMessage(size, SDL_GetError()));
    }
    fullscreen_ = options_.fullscreen;
    SDL_SetWindowMinimumSize(window_, static_cast<int>(kMinimumWindow.x), static_cast<int>(kMinimumWindow.y));
    if (options_.fitToDisplay && !fullscreen_) {
        // The title bar's real height is known only now: fit again with it, and place the window
        // so its title bar is on the screen (centring a tall window can push it off the top).
        SDL_Rect usable;
        int top = 0;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            SDL_GetWindowBordersSize(window_, &top, nullptr, nullptr, nullptr);
            const Vec2 fitted = FitWindowToDisplay(size, {static_cast<float>(usable.w), static_cast<float>(usable.h)},
                                                   static_cast<float>(top), kMinimumWindow);
            const int w = static_cast<int>(fitted.x), h = static_cast<int>(fitted.y);
            SDL_SetWindowSize(window_, w, h);
            SDL_SetWindowPosition(window_, usable.x + (usable.w - w) / 2, usable.y + top + (usable.h - top - h) / 2);
        }
    }
    {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        openedSize_ = {static_cast<float>(w), static_cast<float>(h)};
    }

    if (!options_.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options_.renderDriver.c_str());
    const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!sdlRenderer_) {
        const std::string msg = std::string("lumora: cannot draw into the window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return fail(msg);
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;

#ifndef __EMSCRIPTEN__  // WebGL has no queue to wait for: a glFinish there only stalls the page
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0)
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
#endif
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, options_.assetsRoot);
    audio_ = std::make_unique<SdlAudio>();
    Log::Info("sdl: window {}x{} on '{}', renderer '{}', {} Hz{}", static_cast<int>(openedSize_.x),
              static_cast<int>(openedSize_.y), SDL_GetCurrentVideoDriver(), rendererName(), refreshRate_,
              options_.vsync ? " (vsync)" : "");
    return true;
}

Vec2 SdlApp::InitialWindowSize() const {
    const Settings* settings = engine_->settings();
    if (!options_.rememberSize || !settings || !settings->HasKey(kWindowWidthKey) || !settings->HasKey(kWindowHeightKey))
        return FittedSize(options_.windowSize);
    const Vec2 stored{static_cast<float>(settings->GetInt(kWindowWidthKey)),
                      static_cast<float>(settings->GetInt(kWindowHeightKey))};
    Vec2 usable{};
    SDL_Rect bounds;
    if (options_.fitToDisplay && SDL_GetDisplayUsableBounds(0, &bounds) == 0)
        usable = {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
    if (auto remembered = RememberedWindowSize(stored, usable, kGuessedTitleBar, kMinimumWindow)) return *remembered;
    Log::Warn("sdl: the remembered window size {}x{} does not fit this screen; opening the default",
              static_cast<int>(stored.x), static_cast<int>(stored.y));
    return FittedSize(options_.windowSize);
}

Vec2 SdlApp::FittedSize(Vec2 wanted) const {
    if (!options_.fitToDisplay) return wanted;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    return FitWindowToDisplay(wanted, {static_cast<float>(usable.w), static_cast<float>(usable.h)}, kGuessedTitleBar,
                              kMinimumWindow);
}

void SdlApp::SaveWindowSize() {
    Settings* settings = engine_->settings();
    if (!options_.rememberSize || !settings || chosenSize_.x <= 0 || chosenSize_.y <= 0) return;
    const int w = static_cast<int>(chosenSize_.x), h = static_cast<int>(chosenSize_.y);
    if (settings->GetInt(kWindowWidthKey, -1) != w) settings->SetInt(kWindowWidthKey, w);
    if (settings->GetInt(kWindowHeightKey, -1) != h) settings->SetInt(kWindowHeightKey, h);
}

std::string SdlApp::rendererName() const {
    SDL_RendererInfo info;
    if (!sdlRenderer_ || SDL_GetRendererInfo(sdlRenderer_, &info) != 0) return {};
    return info.name ? info.name : "";
}

int SdlApp::Run(const std::function<void(Engine&)>& setup) {
    std::string err;
    if (!Open(&err)) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 2;
    }
#ifndef __EMSCRIPTEN__  // a page is left by its tab, not by a quit button
    engine_->canQuit = true;
#endif
    if (setup) setup(*engine_);
#ifdef __EMSCRIPTEN__
    RunInBrowser(*this);  // one Frame per animation frame; does not return
#endif
    while (!quitRequested()) Frame();
    SaveWindowSize();
    return 0;
}

bool SdlApp::RunFramesAndScreenshot(int frames, const std::string& path, const std::function<void(Engine&)>& setup) {
    std::string err;
    if (!Open(&err)) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return false;
    }
    if (setup) setup(*engine_);
    RunFrames(frames < 1 ? 1 : frames, /*captureLast=*/true);
    return WritePng(capture_, path);
}

void SdlApp::RunFrames(int frames, bool captureLast) {
    for (int i = 0; i < frames && !quitRequested(); ++i) Frame(captureLast && i == frames - 1);
}

Vec2 SdlApp::WindowPoints() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlApp::drawableSize() const {
    int w = 0, h = 0;
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlApp::PointScale() const {
    const Vec2 pts = WindowPoints(), px = drawableSize();
    return Vec2{pts.x > 0 ? px.x / pts.x : 1.0f, pts.y > 0 ? px.y / pts.y : 1.0f};
}

Vec2 SdlApp::CanvasToWindow(Vec2 canvas) const {
    const Vec2 px = renderer_->letterbox().CanvasToPixel(canvas);
    const Vec2 k = PointScale();
    return Vec2{px.x / k.x, px.y / k.y};
}

Vec2 SdlApp::WindowToCanvas(Vec2 p) const {
    const Vec2 k = PointScale();
    return renderer_->letterbox().PixelToCanvas(Vec2{p.x * k.x, p.y * k.y});
}

void SdlApp::PumpEvents() {
    if (hangUp) {
        hangUp = 0;
        quit_ = true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer_->UpdateViewport();
                // Only a size the player gave the window; full screen is not a window size.
                const Vec2 now = WindowPoints();
                const bool changed = chosenSize_.x > 0 || now.x != openedSize_.x || now.y != openedSize_.y;
                if (changed && !fullscreen_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
                    chosenSize_ = now;
            }
            // Shown again, uncovered or resized: what was presented may be gone.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: redraw_ = true; break;
                default: break;
            }
            continue;
        }
        input_->Handle(e, renderer_->letterbox(), PointScale(), WindowPoints());
    }
    if (input_->fullscreenRequested()) {
        input_->ClearFullscreenRequest();
        SetFullscreen(!fullscreen_);
    }
}

void SdlApp::PushWindowResize(Vec2 points) {
    if (window_) SDL_SetWindowSize(window_, static_cast<int>(points.x), static_cast<int>(points.y));
}

void SdlApp::SetFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("sdl: full screen not available ({})", SDL_GetError());
        return;
    }
    fullscreen_ = on;
    renderer_->UpdateViewport();
    redraw_ = true;
}

void SdlApp::Frame(bool capture) {
    if (!window_) return;
    [[maybe_unused]] const auto began = std::chrono::steady_clock::now();  // paces the desktop loop only
    if (options_.fixedFrameSeconds > 0 && presented_) manualClock_.Advance(options_.fixedFrameSeconds);
    PumpEvents();
    // The canvas the scenes lay out on this frame: the window's shape and safe edges.
#ifdef __EMSCRIPTEN__
    renderer_->SetSafeInsets(BrowserSafeInsets(drawableSize()));
#endif
    renderer_->UpdateViewport();
    engine_->SetCanvasView(renderer_->letterbox().view());
    engine_->Step();
    ++framesStepped_;
    audio_->Update(*engine_, engine_->time().unscaledDeltaTime);
    Rect focusRect;
    const bool framed = focus_->FrameRect(focusRect);
    // A frame that would draw the same pixels as the one on screen is not drawn: a still menu or
    // an open panel then costs one engine step a refresh.
    const Vec2 output = drawableSize();
    const uint64_t fingerprint = FrameFingerprint(*engine_, static_cast<int>(output.x), static_cast<int>(output.y),
                                                  framed ? &focusRect : nullptr);
    const bool draw = capture || redraw_ || !presented_ || fingerprint != lastFingerprint_;
    if (draw) {
        redraw_ = false;
        lastFingerprint_ = fingerprint;
        ++framesDrawn_;
        renderer_->Draw(*engine_, framed ? &focusRect : nullptr);
        if (capture) {
            capture_.width = static_cast<int>(output.x);
            capture_.height = static_cast<int>(output.y);
            capture_.pixels.assign(static_cast<size_t>(capture_.width) * capture_.height, 0);
            if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, capture_.pixels.data(),
                                     capture_.width * 4) != 0) {
                Log::Warn("sdl: cannot read the frame back ({})", SDL_GetError());
                capture_ = Capture{};
            }
        }
        SDL_RenderPresent(sdlRenderer_);
        // A software OpenGL (Mesa's llvmpipe: offscreen, Xvfb, no GPU) queues frames for its
        // rasteriser threads without bound when nothing waits for the display: memory grew past
        // 1.5 GB in a minute of battle. Waiting for each frame's drawing keeps it flat (~145 MB).
        if (glFinish_) glFinish_();
        if (!presented_) {
            presented_ = true;
            firstFrameSeconds_ =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - options_.startTime).count();
            Log::Info("sdl: first frame drawn {:.0f} ms after start", firstFrameSeconds_ * 1000.0);
        }
    }
#ifndef __EMSCRIPTEN__  // the page's frame callback paces it; a wait there would block the page
    // An interactive window holds to the display's rate whenever the frame came back sooner:
    // without vsync, with a vsync the driver does not honour (offscreen, some compositors), and
    // on every frame that was not drawn. A fixed step (screenshots, tests, benchmarks) runs flat
    // out.
    if (options_.fixedFrameSeconds <= 0) {
        const auto due = began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(1.0 / refreshRate_));
        if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    }
#endif
}

bool SdlApp::WritePng(const Capture& c, const std::string& path) const {
    if (c.Empty()) {
        Log::Warn("sdl: no frame to write to '{}'", path);
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(c.pixels.data()), c.width, c.height, 32,
                                                        c.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // Encoded in memory, then written with every step checked: the image library's own file
    // writer does not report a failed flush, so a full disk (or /dev/full) looked like success.
    std::string png;
    SDL_RWops* rw = MemoryWriter(&png);
    const bool encoded = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded) {
        Log::Warn("sdl: cannot encode the screenshot for '{}' ({})", path, IMG_GetError());
        return false;
    }
    std::string error;
    if (!WritePlainFile(path, png, &error)) {
        Log::Err("sdl: cannot write the screenshot: {}", error);
        return false;
    }
    return true;
}

Capture SdlApp::ReadPng(const std::string& path) {
    Capture c;
    const FileReadResult file = ReadFileBounded(path, kMaxResourceFileBytes);
    if (!file.ok()) return c;
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, /*freesrc=*/1) : nullptr;
    if (!loaded) return c;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return c;
    c.width = s->w;
    c.height = s->h;
    c.pixels.resize(static_cast<size_t>(c.width) * c.height);
    for (int y = 0; y < c.height; ++y)
        std::memcpy(&c.pixels[static_cast<size_t>(y) * c.width], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(c.width) * 4);
    SDL_FreeSurface(s);
    return c;
}

void SdlApp::PushMouseTap(Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(std::lround(p.x));
    e.button.y = static_cast<int>(std::lround(p.y));
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void SdlApp::PushMouseDrag(Vec2 from, Vec2 to) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(std::lround(from.x));
    e.button.y = static_cast<int>(std::lround(from.y));
    SDL_PushEvent(&e);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.state = SDL_BUTTON_LMASK;
    m.motion.x = static_cast<int>(std::lround(to.x));
    m.motion.y = static_cast<int>(std::lround(to.y));
    SDL_PushEvent(&m);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    e.button.x = m.motion.x;
    e.button.y = m.motion.y;
    SDL_PushEvent(&e);
}

void SdlApp::PushFingerTap(Vec2 n) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = n.x;
    e.tfinger.y = n.y;
    e.tfinger.pressure = 1.0f;
    SDL_PushEvent(&e);
    e.type = SDL_FINGERUP;
    SDL_PushEvent(&e);
}

void SdlApp::PushKey(Key key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = Keycode(key);
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

}  // namespace lumora
