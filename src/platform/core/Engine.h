#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/TweenManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/CanvasView.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace lumora {

class Resources;
class Settings;
struct Services;

// The engine of one running game: the object tree, time, the sequence scheduler, tweens,
// scenes, templates, input and the shared random generator. Owned by whoever runs the game
// (the desktop app, the simulator, a test). The backend calls Step() once per frame.
//
// Frame order (Step):
//   1. time       - read the clock, advance real and game time
//   2. input      - route queued pointer events to the top-most hit-testable object
//   3. Start      - components that have not started yet (added in an earlier frame or step)
//   4. Update     - every active, enabled component, in creation order
//   5. sequences  - due timed sequences resume
//   6. calls      - due scheduled calls run
//   7. tweens     - tweens advance; finished ones call back
//   8. destroy    - objects destroyed this frame are removed
//   9. scene      - a requested scene change happens
//  10. GUI pass   - OnGUI of every active component (overlay logic such as the fade)
// Drawing follows, done by the backend over the tree.
class Engine {
public:
    explicit Engine(Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine currently running (the most recently created one still alive). For the game's
    // static holders, which have no object to reach the engine through.
    static Engine& Current();
    static Engine* CurrentOrNull();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    Input& input() { return input_; }
    AudioMixer& mixer() { return mixer_; }

    // Optional parts, set up by the app or the test fixture.
    Resources* resources() const { return resources_.get(); }
    Settings* settings() const { return settings_.get(); }
    Services* services() const { return services_.get(); }
    // Resources hold no game state, so engines one after another may share one (read once).
    void SetResources(std::shared_ptr<Resources> r);
    void SetSettings(std::unique_ptr<Settings> s);
    void SetServices(std::unique_ptr<Services> s);

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First object with that name anywhere in the tree (active or not), or nullptr.
    GameObject* Find(const std::string& name) const;
    // Every object in drawing order (roots by sortingOrder, then depth first).
    void Walk(const std::function<void(GameObject&)>& visit, bool activeOnly = true) const;

    // Scenes: registered by name with an assembly function.
    using SceneAssembly = std::function<void(Engine&)>;
    void RegisterScene(const std::string& name, SceneAssembly assemble);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Requests a scene change at the end of this frame. An unknown name is logged and ignored;
    // a second request in the same frame is dropped.
    bool LoadScene(const std::string& name);
    // Changes scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    const std::string& pendingScene() const { return pendingScene_; }

    // Templates: named factories that build an object tree under a parent.
    using TemplateFactory = std::function<GameObject*(Engine&, GameObject* parent)>;
    void RegisterTemplate(const std::string& name, TemplateFactory factory);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
    GameObject* Instantiate(const ObjectTemplate& tpl, GameObject* parent = nullptr);
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);

    // Components built between BeginBatch and EndBatch get Awake/OnEnable at EndBatch, so that
    // assembly code can wire their fields first. Scene loads and Instantiate batch themselves.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // One frame.
    void Step();

    // Quiet frames: frames in which, after the time step, no input is queued, no component is
    // waiting to start, nothing is to be destroyed or loaded, no sequence or scheduled call is
    // due, no tween ends, and every started, active per-frame component answers Animates or
    // Idle (Component::QuietFrameWork). Off by default; Note finds them (lastFrameQuiet) and
    // still steps every part; Skip steps them in a cheap loop that makes exactly the calls a
    // full frame would make except the walks and hooks proven to do nothing: time and every
    // time sum advance as in a full frame, Animates components and tweens run, Idle ones and
    // the Start, sequence, call, destroy and scene steps are left out.
    enum class QuietFrames { Off, Note, Skip };
    void SetQuietFrames(QuietFrames mode) { quietMode_ = mode; }
    QuietFrames quietFrames() const { return quietMode_; }
    // Whether the last Step was a quiet frame (always false when the mode is Off).
    bool lastFrameQuiet() const { return lastFrameQuiet_; }
    long quietFrameCount() const { return quietFrameCount_; }

    // Pointer hit test in canvas coordinates: the top-most active object whose rectangle holds
    // the point and that has a hit-testable component.
    GameObject* HitTest(Vec2 canvasPos) const;

    size_t ComponentCount() const;

    // Leaving the program from inside the game (a desktop Quit button). A host that can close
    // (the window) sets canQuit and ends its frame loop once a quit is requested; elsewhere
    // (tests, the simulator, a phone) nothing offers it.
    bool canQuit = false;
    // The system asks for less motion on screen (a browser's prefers-reduced-motion); the host
    // sets it. The game's rule is in platform/ui/Motion.h.
    bool systemReducedMotion = false;

    // What the screen shows of the canvas (the window backend sets it before each frame; the
    // design rectangle until then). `canvasViewChanges` counts the changes, so a component that
    // places itself by it acts only when it moved.
    const CanvasView& canvasView() const { return canvasView_; }
    void SetCanvasView(const CanvasView& view) {
        if (view == canvasView_) return;
        canvasView_ = view;
        ++canvasViewChanges_;
    }
    uint64_t canvasViewChanges() const { return canvasViewChanges_; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    void Unregister(Component* c);
    void Awaken(Component* c);
    void RunStarts();
    // Whether a component waiting to start would start now.
    bool AnyStartable() const;
    void AdvanceTime();
    bool QuietAhead();
    static bool Runs(const Component* c);
    void RunQuietFrame();
    void SweepHookLists();
    void ApplyPendingScene();
    const std::vector<GameObject*>& RootsInDrawingOrder() const;
    // Routes the frame's queued pointer events.
    void DispatchPointers();
    // The object a pointer event at `p` goes to: the top-most hit, bubbled to a handler.
    GameObject* PointerTarget(Vec2 p) const;
    void RunDestroyQueue();
    void DestroyNow(GameObject* object);
    void ChangeScene(const std::string& name);

    Clock& clock_;
    Time time_{};
    double lastClock_ = 0.0;
    bool firstStep_ = true;
    Random random_;
    Scheduler scheduler_;
    TweenManager tweens_;
    Input input_;
    AudioMixer mixer_;
    std::shared_ptr<Resources> resources_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Services> services_;
    bool quitRequested_ = false;
    CanvasView canvasView_;
    uint64_t canvasViewChanges_ = 0;

    std::vector<std::unique_ptr<GameObject>> roots_;
    // Per-hook lists in creation order, so a frame calls only the components that have the
    // hook (a battle holds about a thousand components, a dozen or so with Update or OnGUI).
    // Unregistering leaves a null, swept at the end of the frame.
    std::vector<Component*> updaters_;
    std::vector<Component*> guis_;
    // Awoken components not yet started, by creation order.
    std::vector<Component*> unstarted_;
    bool hookListsDirty_ = false;
    uint64_t nextSeq_ = 1;
    size_t liveComponents_ = 0;
    mutable std::vector<GameObject*> rootOrder_;  // scratch for drawing order
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<Component>> pendingAwake_;
    int batchDepth_ = 0;

    std::map<std::string, SceneAssembly> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::map<std::string, TemplateFactory> templates_;

    Ref<GameObject> pointerDownTarget_;
    QuietFrames quietMode_ = QuietFrames::Off;
    bool lastFrameQuiet_ = false;
    // What a run of quiet frames does with one hook list. Per entry, the last quiet answer:
    // kQuietSkip, kQuietRun (Animates) or kQuietSkipRun (IdleUntilEvent: not asked again while
    // the frames stay quiet). `watched` holds, in list order, the entries whose answer or whose
    // running can change from one quiet frame to the next: those answering Animates or Idle, and
    // those not running only because they are disabled (a plain field anyone may set). The
    // rest cannot change while the run lasts: an IdleUntilEvent answer holds by its contract,
    // and a component of an inactive object stays out until some object's activity changes,
    // which ends the plan. kQuietParked marks such an entry: while no object's activity and no
    // list changed, it is passed over even when a plan is made afresh after a full frame.
    enum : uint8_t { kQuietSkip, kQuietRun, kQuietSkipRun, kQuietParked };
    struct QuietPlan {
        std::vector<uint8_t> answers;
        std::vector<uint32_t> watched;
        std::vector<uint32_t> asking;  // scratch for Renew
        // Asks every entry (but those parked, when `keepParked`); the index of the first that
        // acts, or -1.
        int Make(const std::vector<Component*>& list, bool keepParked);
        // Asks the watched entries again; the index of the first that acts, or -1.
        int Renew(const std::vector<Component*>& list);
        // Runs the hook of every entry answering Animates, in list order.
        template <typename Hook>
        void RunAnimating(const std::vector<Component*>& list, Hook hook) const;
        // Files one entry under its answer; false when it acts.
        [[gnu::always_inline]] bool Ask(const std::vector<Component*>& list, uint32_t i);
    };
    QuietPlan quietUpdates_, quietGuis_;
    uint64_t hookListSweeps_ = 0;  // the lists' slots move at a sweep: the answers by slot no longer hold
    uint64_t quietPlanSweeps_ = 0;
    // Bumped whenever an object's activity in the hierarchy is worked out anew (SetActive,
    // SetParent): which hooks run may have changed, so a quiet plan made before no longer holds.
    uint64_t activityChanges_ = 0;
    uint64_t quietPlanActivity_ = 0;
    bool quietPlanValid_ = false;
    // The hook that made the last frame a full one.
    struct Actor {
        const std::vector<Component*>* list = nullptr;
        uint32_t index = 0;
        const Component* component = nullptr;
    };
    Actor lastActor_;
    long quietFrameCount_ = 0;
    Engine* previousCurrent_ = nullptr;
};

}  // namespace lumora
