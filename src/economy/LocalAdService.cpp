/*
 * Builds the game's own advertisements as overlay objects and reports how each one ended through a
 * callback. A Show call refuses if an overlay is up; otherwise BuildFrame makes the backdrop and
 * panel and records the root, and a view component on that root takes the callback. From then on
 * the view is in charge: its buttons call Close, which destroys the root and reports. The recorded
 * root is the only state the service keeps about an advertisement, so it is ready again as soon as
 * that root is gone or about to go.
 */
#include "economy/LocalAdService.h"
#include "economy/OverlayParts.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora {
namespace {

using overlay::AddImage;
using overlay::AddLabel;
using overlay::Child;
using overlay::kInk;
using overlay::kLight;
const Color kGold = Color::Hex(0xE8B13A);

// The caption is a child as large as the button itself. The button is returned without a listener,
// which the caller has to add.
Button* AddButton(GameObject* parent, const char* name, const char* sheet, const char* caption, float x,
                  float y, float w, float h) {
    GameObject* o = Child(parent, name, x, y, w, h);
    AddImage(o, sheet);
    auto* b = o->AddComponent<Button>();
    GameObject* label = Child(o, "Text", 0, 0, w, h);
    AddLabel(label, caption, 48.0f, kLight, FontFace::TextBold);
    return b;
}

// The interstitial: stays until the player closes it.
class HouseAdInterstitial final : public Component {
public:
    std::function<void()> closed;

    void Close() {
        // Taking the callback out of the member first makes it run at most once: OnDestroy, or a
        // second press, then finds it empty. It is called last, after the root has been handed
        // over for destruction, so it can ask for another advertisement.
        auto fn = std::exchange(closed, nullptr);
        engine().Destroy(gameObject());
        if (fn) fn();
    }
    void OnDestroy() override {
        // Taken down without the button (the run ends): still report it closed, once.
        if (auto fn = std::exchange(closed, nullptr)) fn();
    }
};

// The rewarded video: counts down in real time; the result depends on whether it ran out.
class HouseAdVideo final : public Component {
public:
    std::function<void(AdResult)> done;
    float remaining = LocalAdService::kRewardedSeconds;
    Ref<Text> countdown;
    Ref<Text> caption;
    Ref<Image> progress;
    Ref<GameObject> collect;
    Ref<GameObject> icon;

    // Decides both what the frame shows and which result Close reports, so the two cannot
    // disagree.
    bool Watched() const { return remaining <= 0.0f; }

    // The countdown, the bar and the pulse are presentation; the frame the video runs out shows
    // the Collect button, which a player (or the simulator) acts on.
    FrameWork QuietFrameWork() const override {
        if (Watched()) return FrameWork::Animates;
        // Looks one frame ahead without changing anything: with 0.01 s left and a step of 0.016 s
        // the coming Update ends the video, so this frame counts as Acts.
        float left = remaining;
        left -= engine().time().unscaledDeltaTime;  // the same float step as Update
        return left <= 0.0f ? FrameWork::Acts : FrameWork::Animates;
    }

    void Update() override {
        const float dt = engine().time().unscaledDeltaTime;
        // The countdown stops once the video is watched, so the step that ends it runs a single
        // time; the bar and the pulse below carry on.
        if (!Watched()) {
            remaining -= dt;
            if (Watched()) {
                // The last step usually overshoots. Without the reset to 0 the bar's formula below
                // would give more than 1.
                remaining = 0.0f;
                if (countdown) countdown->text = std::string("0");  // moved in: GCC 12 warns falsely on assigning a literal here
                if (caption) caption->text = "Reward earned!";
                if (collect) collect->SetActive(true);
            } else if (countdown) {
                // Rounded up, so 4.2 s left reads 5 and 0.3 s still reads 1; 0 appears only when
                // the reward is earned.
                countdown->text = std::to_string(static_cast<int>(std::ceil(remaining)));
            }
        }
        // The share already played: with 2 of 5 seconds left, 1 - 2 / 5 = 0.6.
        if (progress) progress->fillAmount = 1.0f - remaining / LocalAdService::kRewardedSeconds;
        if (icon) {
            // A gentle pulse, so the "video" visibly plays.
            const float s = 1.0f + 0.06f * std::sin(static_cast<float>(engine().time().realtimeSinceStartup) * 4.0f);
            // The scale swings between 0.94 and 1.06, about once in 1.6 seconds, and follows real
            // time like the countdown.
            icon->transform.localScale = {s, s, 1.0f};
        }
    }

    // Both buttons end here, and the countdown alone decides the result, not which button was
    // pressed. Watched() is read after the Destroy call, so this relies on the component outliving
    // that call.
    void Close() {
        auto fn = std::exchange(done, nullptr);
        engine().Destroy(gameObject());
        if (fn) fn(Watched() ? AdResult::Finished : AdResult::Skipped);
    }
    void OnDestroy() override {
        // Reached with a callback only when the overlay goes away without a button press; that
        // counts as Skipped whatever the countdown says.
        if (auto fn = std::exchange(done, nullptr)) fn(AdResult::Skipped);
    }
};

}  // namespace

LocalAdService::LocalAdService(Engine& engine) : engine_(engine) {}

bool LocalAdService::Showing() const { return overlay() != nullptr; }

// A root already marked for destruction counts as gone. That lets a callback run from Close show
// the next advertisement at once, without waiting for the old object to be removed.
GameObject* LocalAdService::overlay() const {
    GameObject* o = overlay_.get();
    return (o && !o->destroyPending()) ? o : nullptr;
}

// Shared by both kinds. The root must outlive scene changes, or a scene load would take the
// advertisement down and report it as ended.
GameObject* LocalAdService::BuildFrame(const char* name, const char* panelSheet) {
    GameObject* root = engine_.CreateObject(name);
    root->sortingOrder = kOverlayOrder;
    root->transform.size = {kCanvasWidth, kScreenCoverHeight};
    engine_.DontDestroyOnLoad(root);
    // The dimmed backdrop takes every tap that misses the panel's buttons.
    AddImage(root, nullptr, Color::Hex(0x000000, 0.82f))->raycastTarget = true;
    // Both Show methods look this child up by the name "Panel" and use the result without a test,
    // so the name must stay the same in all three places.
    GameObject* panel = Child(root, "Panel", 0, 0, 940, 1320);
    AddImage(panel, panelSheet);
    // From here on Showing() is true and further requests are turned away.
    overlay_ = root;
    return root;
}

void LocalAdService::ShowInterstitial(std::function<void()> closed) {
    if (Showing()) {
        Log::Write("Ad already showing");
        return;
    }
    // Opened only after the refusal above, so the early return never leaves a batch without its
    // EndBatch.
    engine_.BeginBatch();
    GameObject* root = BuildFrame("HouseAdInterstitial", "UI/PanelParchment");
    GameObject* panel = root->FindChild("Panel");
    AddLabel(Child(panel, "Tag", 0, 590, 860, 60), "Advertisement", 36.0f, kInk);
    AddLabel(Child(panel, "Title", 0, 480, 860, 110), "Today's Offer", 72.0f, kInk, FontFace::Display);
    AddImage(Child(panel, "Icon", 0, 170, 380, 380), "Icons/Chest");
    AddLabel(Child(panel, "Body", 0, -150, 840, 200),
             "Coin and gem packs, and a new 24-hour offer,\nare waiting in the Shop.", 44.0f, kInk);
    auto* view = root->AddComponent<HouseAdInterstitial>();
    view->closed = std::move(closed);
    Button* close = AddButton(panel, "Close", "UI/ButtonRed", "Close", 0, -480, 380, 140);
    // The listener holds a Ref and not the bare pointer, so a press that arrives after the view is
    // gone finds null and does nothing.
    Ref<HouseAdInterstitial> ref(view);
    close->AddListener([ref] {
        if (auto* v = ref.get()) v->Close();
    });
    engine_.EndBatch();
    Log::Write("Showing interstitial");
}

void LocalAdService::ShowRewarded(std::function<void(AdResult)> done) {
    if (Showing()) {
        Log::Write("Ad already showing");
        // A refused request still gets its answer, at once and before anything is built, so the
        // caller is not left waiting for a result.
        if (done) done(AdResult::Failed);
        return;
    }
    engine_.BeginBatch();
    GameObject* root = BuildFrame("HouseAdVideo", "UI/PanelDark");
    GameObject* panel = root->FindChild("Panel");
    auto* view = root->AddComponent<HouseAdVideo>();
    view->done = std::move(done);
    AddLabel(Child(panel, "Tag", 0, 590, 860, 60), "Rewarded video", 36.0f, kLight);
    AddLabel(Child(panel, "Title", 0, 490, 860, 110), "Lumora Treasure Shop", 68.0f, kGold, FontFace::Display);
    GameObject* icon = Child(panel, "Icon", 0, 220, 340, 340);
    AddImage(icon, "Icons/Gem");
    view->icon = icon;
    view->caption = AddLabel(Child(panel, "Caption", 0, -40, 860, 80), "Watch to the end to earn your reward",
                             40.0f, kLight);
    // Starts at 5, the figure the rounded-up countdown also gives during the first second.
    view->countdown = AddLabel(Child(panel, "Countdown", 0, -190, 300, 150),
                               std::to_string(static_cast<int>(kRewardedSeconds)), 120.0f, kGold, FontFace::Display);
    GameObject* bar = Child(panel, "ProgressBack", 0, -320, 800, 40);
    AddImage(bar, nullptr, Color::Hex(0x14122B));
    Image* fill = AddImage(Child(bar, "Progress", 0, 0, 800, 40), nullptr, kGold);
    // Matches the formula in Update at the start: 1 - 5 / 5 = 0.
    fill->fillAmount = 0.0f;
    view->progress = fill;
    Ref<HouseAdVideo> ref(view);
    Button* close = AddButton(panel, "Close", "UI/ButtonRed", "Close", -220, -500, 380, 140);
    close->AddListener([ref] {
        if (auto* v = ref.get()) v->Close();
    });
    Button* collect = AddButton(panel, "Collect", "UI/ButtonGreen", "Collect", 220, -500, 380, 140);
    // The same Close as the red button; since this one is shown only after the countdown has
    // ended, it reports Finished.
    collect->AddListener([ref] {
        if (auto* v = ref.get()) v->Close();
    });
    // Hidden only after its listener is set. The view keeps the object so that Update can show it
    // when the time is up.
    collect->gameObject()->SetActive(false);
    view->collect = collect->gameObject();
    engine_.EndBatch();
    Log::Write("Showing rewarded video");
}

// An existing Services object is kept, so its other services stay in place and only the
// advertising one is replaced. The service holds a reference to the engine, which must therefore
// outlive it.
void InstallLocalAdService(Engine& engine) {
    if (!engine.services()) engine.SetServices(std::make_unique<Services>());
    engine.services()->ads = std::make_unique<LocalAdService>(engine);
}

}  // namespace lumora
