#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/services/Purchases.h"

namespace lumora {

class Engine;
class GameObject;

// The desktop build's in-app store: a TEST store. Nothing is ever charged. Each purchase asks
// the player to confirm in a dialog drawn by the game (a parchment panel labelled "Test Store"
// with the product's name and shown price, and "Buy" and "Cancel" buttons); "Buy" reports the
// purchase completed, "Cancel" reports it cancelled. The dialog is a root object over the
// scene that swallows taps while shown; it does not survive a scene change (leaving the scene
// cancels the purchase, so nothing is completed for a shop that is gone).
// One purchase at a time: a purchase started while the dialog is open fails at once.
class LocalTestStore final : public PurchaseService {
public:
    static constexpr int kOverlayOrder = 9000;

    struct Listing {
        std::string name;   // "1,050 Coins"
        std::string price;  // "$0.99"
    };

    explicit LocalTestStore(Engine& engine);

    bool Available() const override { return true; }
    void Buy(const std::string& productId, std::function<void(PurchaseResult)> done) override;

    // What the dialog shows for a product: the describer's answer when it has one (asked at
    // each purchase, so amounts follow the player's progress), else the listing set here,
    // else the product's identifier.
    using Describer = std::function<std::optional<Listing>(const std::string& productId)>;
    void SetDescriber(Describer describer) { describer_ = std::move(describer); }
    void SetListing(const std::string& productId, Listing listing);
    std::optional<Listing> Describe(const std::string& productId) const;

    // The line under the dialog's title: where the game is played (a phone's browser is not
    // a desktop) and that nothing is charged.
    static constexpr const char* kDesktopNotice = "Desktop test purchase - nothing is charged";
    static constexpr const char* kBrowserNotice = "Test purchase - nothing is charged";
    void SetNotice(std::string notice) { notice_ = std::move(notice); }

    bool Showing() const { return dialog() != nullptr; }
    // The dialog's root while a purchase waits for the player, else nullptr.
    GameObject* dialog() const;

private:
    Engine& engine_;
    Ref<GameObject> dialog_;
    std::map<std::string, Listing> listings_;
    Describer describer_;
    std::string notice_ = kDesktopNotice;
};

// Gives the engine the local test store (the app calls this at start-up) and returns it.
LocalTestStore& InstallLocalTestStore(Engine& engine);

}  // namespace lumora
