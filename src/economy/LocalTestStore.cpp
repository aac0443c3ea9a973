/*
 * Buy resolves what to show, builds a panel over the scene and hands the caller's callback to a
 * component on the panel's root. From then on that component holds the answer: a button press or
 * the root's destruction takes the callback out and calls it, whichever comes first, so it runs at
 * most once. The store itself keeps only a reference to the root, which decides whether another
 * purchase may start. InstallLocalTestStore places the store in the engine's services.
 */
#include "economy/LocalTestStore.h"
#include "economy/OverlayParts.h"

#include <memory>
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
const Color kWarn = Color::Hex(0xB0301C);

// Holds the purchase's answer; reports Cancelled if the dialog goes without an answer.
class TestStoreDialog final : public Component {
public:
    std::function<void(PurchaseResult)> done;
    std::string productId;

    void Answer(PurchaseResult result) {
        // Emptying done first makes the answer one-shot: a second press finds it null and returns,
        // and the OnDestroy that follows has nothing left to report.
        auto fn = std::exchange(done, nullptr);
        if (!fn) return;
        Log::Write(std::string("Test store: ") + (result == PurchaseResult::Completed ? "bought " : "cancelled ") +
                   productId + " (nothing charged)");
        // Destruction is requested before the callback runs, so a callback that starts another
        // purchase is not turned away by this dialog.
        engine().Destroy(gameObject());
        fn(result);
    }
    void OnDestroy() override {
        if (auto fn = std::exchange(done, nullptr)) {
            Log::Write("Test store: cancelled " + productId + " (dialog closed)");
            fn(PurchaseResult::Cancelled);
        }
    }
};

Button* DialogButton(GameObject* panel, const char* name, const char* sheet, const char* caption, float x,
                     float y) {
    GameObject* o = Child(panel, name, x, y, 340, 140);
    o->AddComponent<Image>()->sprite = Sprite{sheet, 0};
    auto* b = o->AddComponent<Button>();
    AddLabel(Child(o, "Label", 0, 0, 340, 140), caption, 56.0f, kLight, FontFace::TextBold);
    return b;
}

}  // namespace

LocalTestStore::LocalTestStore(Engine& engine) : engine_(engine) {}

GameObject* LocalTestStore::dialog() const {
    GameObject* o = dialog_.get();
    // A root waiting to be destroyed may still resolve through the Ref, so it is counted as gone
    // here.
    return (o && !o->destroyPending()) ? o : nullptr;
}

void LocalTestStore::SetListing(const std::string& productId, Listing listing) {
    listings_[productId] = std::move(listing);
}

std::optional<LocalTestStore::Listing> LocalTestStore::Describe(const std::string& productId) const {
    if (describer_)
        if (std::optional<Listing> l = describer_(productId)) return l;
    auto it = listings_.find(productId);
    if (it == listings_.end()) return std::nullopt;
    return it->second;
}

void LocalTestStore::Buy(const std::string& productId, std::function<void(PurchaseResult)> done) {
    if (Showing()) {
        Log::Write("Test store: a purchase is already waiting; " + productId + " failed");
        // The refusal is reported before Buy returns; the open dialog and its own callback are
        // left untouched.
        if (done) done(PurchaseResult::Failed);
        return;
    }
    // Asked once per purchase, so the name and the price come from the same answer.
    const std::optional<Listing> listing = Describe(productId);
    engine_.BeginBatch();
    GameObject* root = engine_.CreateObject("TestStoreDialog");
    root->sortingOrder = kOverlayOrder;
    root->transform.size = {kCanvasWidth, kScreenCoverHeight};
    auto* shade = root->AddComponent<Image>();
    shade->color = Color::Hex(0x000000, 0.75f);
    shade->raycastTarget = true;  // the dimmed backdrop takes every tap that misses the buttons
    auto* view = root->AddComponent<TestStoreDialog>();
    view->done = std::move(done);
    view->productId = productId;

    GameObject* panel = Child(root, "Panel", 0, 0, 900, 900);
    panel->AddComponent<Image>()->sprite = Sprite{"UI/PanelParchment", 0};
    AddLabel(Child(panel, "Title", 0, 340, 820, 100), "Test Store", 72.0f, kInk, FontFace::Display);
    AddLabel(Child(panel, "Notice", 0, 250, 820, 60), notice_, 38.0f, kWarn);
    AddLabel(Child(panel, "ProductName", 0, 110, 820, 100), listing ? listing->name : productId, 56.0f, kInk,
          FontFace::TextBold);
    AddLabel(Child(panel, "Price", 0, -20, 820, 100), listing ? listing->price : "", 64.0f, kInk, FontFace::Display);
    AddLabel(Child(panel, "Question", 0, -130, 820, 60), "Confirm this test purchase?", 40.0f, kInk);

    // The listeners hold a Ref instead of the raw pointer, so a press arriving after the dialog is
    // gone does nothing.
    Ref<TestStoreDialog> ref(view);
    DialogButton(panel, "BuyButton", "UI/ButtonGreen", "Buy", 200, -300)->AddListener([ref] {
        if (auto* v = ref.get()) v->Answer(PurchaseResult::Completed);
    });
    DialogButton(panel, "CancelButton", "UI/ButtonRed", "Cancel", -200, -300)->AddListener([ref] {
        if (auto* v = ref.get()) v->Answer(PurchaseResult::Cancelled);
    });
    dialog_ = root;
    engine_.EndBatch();
    Log::Write("Test store: confirm " + productId);
}

LocalTestStore& InstallLocalTestStore(Engine& engine) {
    // Existing services are kept; only the purchases entry is replaced below.
    if (!engine.services()) engine.SetServices(std::make_unique<Services>());
    auto store = std::make_unique<LocalTestStore>(engine);
    // The reference is taken before the move, which leaves store null. The object stays at its
    // address, so the reference holds for as long as the services keep this store.
    LocalTestStore& installed = *store;
    engine.services()->purchases = std::move(store);
    return installed;
}

}  // namespace lumora
