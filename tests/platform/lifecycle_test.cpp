/*
 * Steps an engine frame by frame through a fixture and checks when component hooks run, when
 * destruction takes effect, how templates and scenes are built and where taps land. Probes append
 * "tag:hook" strings to a journal shared with the test body, and assertions read it after the
 * frames have run. Callbacks hung on a probe act from inside a frame, which is how mid-frame
 * additions and removals are reached. The single-instance component keeps a static pointer that
 * outlives any one engine, so its test clears that pointer at both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace lumora {
namespace {

using test::EngineFixture;

// Records every hook it receives into a shared journal.
class Probe : public Component {
public:
    // Shared: the engine outlives the test body and still calls hooks while tearing down.
    explicit Probe(std::shared_ptr<std::vector<std::string>> journal, std::string tag = "p")
        : journal_(std::move(journal)), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The hook is noted before the callback runs, so whatever the callback triggers lands
        // later in the journal.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // May stay empty, in which case Update only notes itself. The tests' callbacks capture locals
    // by reference, so no frame may run after the test body returns.
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }
    std::shared_ptr<std::vector<std::string>> journal_;
    std::string tag_;
};

// Matches whole entries, so "b:Start" does not count another probe's Start.
int CountOf(const std::vector<std::string>& j, const std::string& s) {
    return static_cast<int>(std::count(j.begin(), j.end(), s));
}

using LifecycleTest = EngineFixture;

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnceBeforeItsFirstUpdate) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    auto* host = engine().CreateObject("host");
    auto* first = host->AddComponent<Probe>(jp, "a");
    bool added = false;
    first->onUpdate = [&] {
        // The update runs in three frames; without this flag each would add another b and spoil
        // the counts below.
        if (added) return;
        added = true;
        host->AddComponent<Probe>(jp, "b");
    };
    app().RunFrames(3);

    // b is created inside a's Update: Awake at once, Start in the next frame before any Update.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    // A missing entry gives the journal's length as its position, so the order checks alone don't
    // prove that b updated; the counts below do.
    EXPECT_LT(at("b:Awake"), at("b:Start"));
    EXPECT_LT(at("b:Start"), at("b:Update"));
    EXPECT_EQ(CountOf(j, "b:Start"), 1);
    EXPECT_EQ(CountOf(j, "b:Update"), 2);  // frames 2 and 3, never frame 1
    EXPECT_EQ(CountOf(j, "a:Start"), 1);
    EXPECT_EQ(CountOf(j, "a:Update"), 3);
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeAndStartUntilShown) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    auto* popup = engine().CreateObject("popup");
    // Hidden before the probe is added, because on an active object Awake would run inside
    // AddComponent.
    popup->SetActive(false);
    popup->AddComponent<Probe>(jp);
    app().RunFrames(2);
    EXPECT_TRUE(j.empty());

    popup->SetActive(true);
    // Both hooks run inside SetActive, with no frame in between; Start still waits for the next
    // frame.
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    app().RunFrames(1);
    // Hiding and showing without a frame gives one OnDisable and one OnEnable at once, and neither
    // Awake nor Start repeats.
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:OnDisable",
                                           "p:OnEnable"}));
}

TEST_F(LifecycleTest, HidingAParentHidesChildrenAndStopsTheirUpdates) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    auto* parent = engine().CreateObject("parent");
    auto* child = parent->CreateChild("child");
    child->AddComponent<Probe>(jp, "c");
    // Gives the child exactly one Update while visible, so a count still at 1 after two more
    // frames shows that hiding stopped it.
    app().RunFrames(1);
    parent->SetActive(false);
    // The child's own flag is untouched by the parent; only the answer that takes ancestors into
    // account changes.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    app().RunFrames(2);
    EXPECT_EQ(CountOf(j, "c:Update"), 1);
    EXPECT_EQ(CountOf(j, "c:OnDisable"), 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    auto* victim = engine().CreateObject("victim");
    auto* probe = victim->AddComponent<Probe>(jp, "v");
    auto* child = victim->CreateChild("child");
    // Taken while everything is alive. After the frame these can still be tested, whereas the raw
    // pointers victim, child and probe must no longer be dereferenced.
    Ref<GameObject> ref(victim);
    Ref<GameObject> childRef(child);
    Ref<Probe> probeRef(probe);

    auto* killer = engine().CreateObject("killer");
    auto* k = killer->AddComponent<Probe>(jp, "k");
    bool done = false;
    k->onUpdate = [&] {
        if (done) return;
        done = true;
        engine().Destroy(victim);
        // Still there for the rest of this frame.
        EXPECT_TRUE(ref);
        EXPECT_EQ(engine().Find("victim"), nullptr);  // but no longer found by name
    };
    app().RunFrames(1);
    // Nothing else destroys victim, so this also proves the callback ran. The child and the
    // component go with their object.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(CountOf(j, "v:OnDestroy"), 1);
    EXPECT_EQ(CountOf(j, "v:OnDisable"), 1);
}

TEST_F(LifecycleTest, BatchedAssemblyWiresFieldsBeforeAwake) {
    struct Wired : Component {
        int wired = 0;
        // Starts at -1 to tell three outcomes apart: -1 means Awake never ran, 0 that it ran
        // before the field was set, 7 that it ran after.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = wired; }
    };
    engine().RegisterTemplate("thing", [](Engine& e, GameObject* parent) {
        auto* o = e.CreateObject("thing", parent);
        // The field is set after AddComponent returns, so Awake must be held back while the
        // template function builds the object; run at once, it would see 0.
        o->AddComponent<Wired>()->wired = 7;
        return o;
    });
    auto* holder = engine().CreateObject("holder");
    // One copy is made from a template value and the next from the bare name; both go through the
    // same registered function.
    GameObject* a = engine().Instantiate(ObjectTemplate{"thing"}, holder);
    GameObject* b = engine().Instantiate("thing", holder);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->GetComponent<Wired>()->seenInAwake, 7);
    EXPECT_EQ(holder->children().size(), 2u);
}

TEST_F(LifecycleTest, MissingTemplateAndSceneAreLoggedAndYieldNothing) {
    // Created before the failing calls so that their messages are captured.
    LogCapture log;
    EXPECT_EQ(engine().Instantiate("nope"), nullptr);
    EXPECT_FALSE(engine().LoadScene("scn_nowhere"));
    app().RunFrames(1);
    EXPECT_TRUE(log.Contains("object template 'nope' is not registered"));
    EXPECT_TRUE(log.Contains("scene 'scn_nowhere' is not registered"));
}

// The game's single-instance pattern: survive scene changes, keep the first, later copies go.
class Singleton : public Component {
public:
    // One pointer for the whole process, shared by every engine a test run creates.
    static inline Singleton* instance = nullptr;
    void Awake() override {
        // Marked before the duplicate check, so a later copy carries the mark too and relies on
        // the Destroy call below to go.
        engine().DontDestroyOnLoad(gameObject());
        if (instance) {
            engine().Destroy(gameObject());
            return;
        }
        instance = this;
    }
    void OnDestroy() override {
        // A rejected copy also gets this hook, and it must not clear the pointer to the instance
        // that was kept.
        if (instance == this) instance = nullptr;
    }
};

TEST_F(LifecycleTest, SceneChangeKeepsSurvivorsAndSecondSingletonDestroysItself) {
    Singleton::instance = nullptr;
    auto jp = std::make_shared<std::vector<std::string>>();
    auto& j = *jp;
    engine().RegisterScene("one", [&](Engine& e) {
        e.CreateObject("manager")->AddComponent<Singleton>();
        e.CreateObject("local")->AddComponent<Probe>(jp, "local");
    });
    engine().RegisterScene("two", [&](Engine& e) {
        e.CreateObject("manager")->AddComponent<Singleton>();
        e.CreateObject("other");
    });
    // Builds the scene at once, so Awake has already set the instance when the next line reads it.
    ASSERT_TRUE(engine().LoadSceneNow("one"));
    Singleton* first = Singleton::instance;
    ASSERT_NE(first, nullptr);
    Ref<GameObject> local(engine().Find("local"));
    app().RunFrames(1);

    // Only queues the change; the switch happens during the next RunFrames.
    ASSERT_TRUE(engine().LoadScene("two"));
    EXPECT_FALSE(engine().LoadScene("one"));  // a second request in the frame is dropped
    app().RunFrames(1);
    EXPECT_EQ(engine().activeScene(), "two");
    EXPECT_FALSE(local);
    EXPECT_EQ(CountOf(j, "local:OnDestroy"), 1);
    EXPECT_NE(engine().Find("other"), nullptr);
    // A further frame lets the second manager's deferred destruction finish before the managers
    // are counted.
    app().RunFrames(1);
    EXPECT_EQ(Singleton::instance, first);
    int managers = 0;
    // Each scene creates one "manager", so the sum would be 2 if the copy had stayed; the
    // comparison adds 1 or 0.
    for (const auto& r : engine().roots()) managers += r->name == "manager";
    EXPECT_EQ(managers, 1);
    // The kept manager is still alive here; when it is torn down later, its OnDestroy finds a
    // pointer that isn't its own and leaves it alone.
    Singleton::instance = nullptr;
}

TEST_F(LifecycleTest, TapReachesTopMostInteractableAndBubblesToParentHandler) {
    struct Tappable : Component {
        int taps = 0;
        bool BlocksRaycasts() const override { return true; }
        bool HandlesPointer() const override { return true; }
        void OnPointerClick() override { ++taps; }
    };
    // Stops the ray but overrides no handler, so a hit on it has to look to its parents for one.
    struct Blocker : Component {
        bool BlocksRaycasts() const override { return true; }
    };
    auto* card = engine().CreateObject("card");
    card->transform.size = {100, 100};
    auto* tap = card->AddComponent<Tappable>();
    auto* face = card->CreateChild("face");  // a picture inside the card: hit, bubbles to card
    face->transform.size = {80, 80};
    face->AddComponent<Blocker>();
    EXPECT_TRUE(app().Tap(face));
    EXPECT_EQ(tap->taps, 1);

    auto* popup = engine().CreateObject("popup");  // later root: drawn over the card
    popup->transform.size = {1080, 1920};
    popup->AddComponent<Blocker>();
    // The popup takes the hit and has no handler above it, so the tap is swallowed instead of
    // falling through to the card and the count stays at 1.
    app().Tap(card);
    EXPECT_EQ(tap->taps, 1);
    popup->SetActive(false);
    app().Tap(card);
    EXPECT_EQ(tap->taps, 2);
}

// A tap's up event is routed after the down event's hooks ran: a pointer-down hook that moves
// what lies under the point sends the up event elsewhere, so the tap clicks nothing.
TEST_F(LifecycleTest, APointerDownHookThatMovesTheTargetAwayLeavesTheTapWithoutAClick) {
    struct Shy : Component {
        int downs = 0, clicks = 0;
        bool BlocksRaycasts() const override { return true; }
        bool HandlesPointer() const override { return true; }
        void OnPointerDown() override {
            ++downs;
            // A shift of 1000 is far more than the object's width of 100, so the tapped point is
            // left to the 200-wide object beneath.
            if (moveOnDown) gameObject()->transform.localPosition.x += 1000.0f;
        }
        void OnPointerClick() override { ++clicks; }
        bool moveOnDown = false;
    };
    struct Back : Component {
        int clicks = 0;
        bool BlocksRaycasts() const override { return true; }
        bool HandlesPointer() const override { return true; }
        void OnPointerClick() override { ++clicks; }
    };
    // Created first so that top is drawn over it and receives the down event.
    auto* under = engine().CreateObject("under");
    under->transform.size = {200, 200};
    auto* back = under->AddComponent<Back>();
    auto* top = engine().CreateObject("top");
    top->transform.size = {100, 100};
    auto* shy = top->AddComponent<Shy>();

    // A control tap with the move switched off: down and up meet the same object, so it clicks.
    EXPECT_TRUE(app().Tap(top));
    EXPECT_EQ(shy->downs, 1);
    EXPECT_EQ(shy->clicks, 1);

    shy->moveOnDown = true;
    // Tap still returns true although no click follows, so its result can't be read as "clicked".
    EXPECT_TRUE(app().Tap(top));
    EXPECT_EQ(shy->downs, 2);
    EXPECT_EQ(shy->clicks, 1);  // the up event found the object below, which was not pressed
    EXPECT_EQ(back->clicks, 0);
}

}  // namespace
}  // namespace lumora
