// The engine calls Start, Update and OnGUI from per-hook lists; these pin that the lists keep
// the order and reach of a walk over every component in creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

namespace lumora {
namespace {

using test::EngineFixture;
using Journal = std::shared_ptr<std::vector<std::string>>;

class Noted : public Component {
public:
    Noted(Journal j, std::string tag) : journal(std::move(j)), tag(std::move(tag)) {}
    void Note(const char* hook) { journal->push_back(tag + ":" + hook); }
    Journal journal;
    std::string tag;
};

class Updates : public Noted {
public:
    using Noted::Noted;
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
};
// Overrides nothing itself: the Update it inherits still runs every frame.
class InheritsUpdate : public Updates {
public:
    using Updates::Updates;
};
class DrawsGui : public Noted {
public:
    using Noted::Noted;
    void OnGUI() override { Note("OnGUI"); }
};
// Its Update is private: it cannot be named from outside, and still runs.
class HidesUpdate : public Noted {
public:
    using Noted::Noted;

private:
    void Update() override { Note("Update"); }
};
class StartsOnly : public Noted {
public:
    using Noted::Noted;
    void Start() override { Note("Start"); }
};

using FrameHooksTest = EngineFixture;

TEST_F(FrameHooksTest, EachHookRunsOverItsComponentsInCreationOrder) {
    auto j = std::make_shared<std::vector<std::string>>();
    GameObject* a = engine().CreateObject("a");
    GameObject* b = engine().CreateObject("b");
    b->AddComponent<DrawsGui>(j, "gui");
    a->AddComponent<InheritsUpdate>(j, "inherited");
    b->AddComponent<StartsOnly>(j, "plain");
    a->AddComponent<Updates>(j, "direct");
    b->AddComponent<HidesUpdate>(j, "private");
    app().RunFrames(1);
    EXPECT_EQ(*j, (std::vector<std::string>{"inherited:Start", "plain:Start", "direct:Start", "inherited:Update",
                                            "direct:Update", "private:Update", "gui:OnGUI"}));
    j->clear();
    app().RunFrames(1);
    EXPECT_EQ(*j, (std::vector<std::string>{"inherited:Update", "direct:Update", "private:Update", "gui:OnGUI"}));
}

// A Start that shows hidden objects: the one created after the caller starts in the same pass,
// the one created before it in the next frame, as a walk in creation order reaches them.
TEST_F(FrameHooksTest, ComponentWokenByAStartStartsInThePassOnlyWhenCreatedAfterTheCaller) {
    auto j = std::make_shared<std::vector<std::string>>();
    GameObject* early = engine().CreateObject("early");
    early->SetActive(false);
    early->AddComponent<Updates>(j, "early");
    class Shows : public Updates {
    public:
        using Updates::Updates;
        void Start() override {
            Updates::Start();
            for (GameObject* o : objects) o->SetActive(true);
        }
        std::vector<GameObject*> objects;
    };
    Shows* shows = engine().CreateObject("caller")->AddComponent<Shows>(j, "caller");
    GameObject* late = engine().CreateObject("late");
    late->SetActive(false);
    late->AddComponent<Updates>(j, "late");
    shows->objects = {early, late};

    app().RunFrames(1);
    EXPECT_EQ(*j, (std::vector<std::string>{"caller:Start", "late:Start", "caller:Update", "late:Update"}));
    j->clear();
    app().RunFrames(1);
    EXPECT_EQ(*j, (std::vector<std::string>{"early:Start", "early:Update", "caller:Update", "late:Update"}));
}

TEST_F(FrameHooksTest, DestroyedAndHiddenComponentsLeaveTheLists) {
    auto j = std::make_shared<std::vector<std::string>>();
    GameObject* gone = engine().CreateObject("gone");
    gone->AddComponent<Updates>(j, "gone");
    GameObject* hidden = engine().CreateObject("hidden");
    hidden->AddComponent<Updates>(j, "hidden");
    GameObject* kept = engine().CreateObject("kept");
    kept->AddComponent<Updates>(j, "kept");
    app().RunFrames(1);
    const size_t before = engine().ComponentCount();
    engine().Destroy(gone);
    hidden->SetActive(false);
    app().RunFrames(1);  // the destroyed one still updates in the frame it was destroyed in
    j->clear();
    app().RunFrames(2);
    EXPECT_EQ(*j, (std::vector<std::string>{"kept:Update", "kept:Update"}));
    EXPECT_EQ(engine().ComponentCount(), before - 1);
    hidden->SetActive(true);
    j->clear();
    app().RunFrames(1);
    EXPECT_EQ(*j, (std::vector<std::string>{"hidden:Update", "kept:Update"}));
}

// Taps go to the top-most hit object in drawing order: roots by sortingOrder (ties: the later
// root on top), children over their parent, later siblings over earlier ones.
TEST_F(FrameHooksTest, HitTestFindsTheTopMostObjectInDrawingOrder) {
    struct Blocker : Component {
        bool BlocksRaycasts() const override { return true; }
    };
    auto make = [&](const char* name, GameObject* parent, int sorting) {
        GameObject* o = parent ? parent->CreateChild(name) : engine().CreateObject(name);
        o->transform.size = {100, 100};
        o->sortingOrder = sorting;
        o->AddComponent<Blocker>();
        return o;
    };
    GameObject* top = make("top", nullptr, 5);  // created first, drawn last
    GameObject* base = make("base", nullptr, 0);
    GameObject* child = make("child", base, 0);
    GameObject* laterChild = make("laterChild", base, 0);
    GameObject* tie = make("tie", nullptr, 0);  // same order as base, later: over it

    struct Case {
        const char* hidden;
        GameObject* expected;
    };
    const Case cases[] = {{nullptr, top}, {"top", tie}, {"tie", laterChild}, {"laterChild", child},
                          {"child", base}, {"base", nullptr}};
    for (const Case& c : cases) {
        if (c.hidden) engine().Find(c.hidden)->SetActive(false);
        EXPECT_EQ(engine().HitTest({0, 0}), c.expected) << "after hiding " << (c.hidden ? c.hidden : "nothing");
    }
    top->SetActive(true);
    EXPECT_EQ(engine().HitTest({200, 0}), nullptr);  // outside every rectangle
}

// The walk's order of roots is a stable sort by sortingOrder (ties in creation order), however
// many roots there are and however they were created.
TEST_F(FrameHooksTest, RootsAreWalkedStablySortedBySortingOrder) {
    struct Layout {
        const char* name;
        int roots;
        int (*order)(int i);
    };
    const Layout layouts[] = {
        {"InOrder", 12, [](int i) { return i / 3; }},
        {"Reversed", 12, [](int i) { return 20 - i; }},
        {"OneOnTopFirst", 30, [](int i) { return i == 0 ? 9 : 0; }},
        {"Mixed", 40, [](int i) { return (i * 7) % 5 - 2; }},
        {"ManyMixed", 150, [](int i) { return (i * 13) % 11; }},
    };
    for (const Layout& l : layouts) {
        for (GameObject* r : [&] {
                 std::vector<GameObject*> all;
                 engine().Walk([&](GameObject& o) { if (!o.parent()) all.push_back(&o); });
                 return all;
             }())
            engine().Destroy(r);
        app().RunFrames(1);
        std::vector<GameObject*> created;
        for (int i = 0; i < l.roots; ++i) {
            GameObject* o = engine().CreateObject("root" + std::to_string(i));
            o->sortingOrder = l.order(i);
            created.push_back(o);
        }
        std::vector<GameObject*> expected = created;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const GameObject* a, const GameObject* b) { return a->sortingOrder < b->sortingOrder; });
        std::vector<GameObject*> walked;
        engine().Walk([&](GameObject& o) { if (!o.parent()) walked.push_back(&o); });
        EXPECT_EQ(walked, expected) << l.name;
    }
}

}  // namespace
}  // namespace lumora
