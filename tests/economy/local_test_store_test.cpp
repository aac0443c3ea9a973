// The desktop test store: its confirmation dialog, drawn by the game, answers each purchase
// once; nothing is charged.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/LocalTestStore.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace lumora::test {
namespace {

class LocalTestStoreTest : public EconomyFixture {
protected:
    LocalTestStoreTest() {
        InstallLocalTestStore(engine());
        store = dynamic_cast<LocalTestStore*>(engine().services()->purchases.get());
        engine().RegisterScene("other", [](Engine& e) { e.CreateObject("Nothing"); });
    }
    std::string TextOf(const char* path) const {
        GameObject* o = store->dialog() ? store->dialog()->Find(path) : nullptr;
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A dialog still open answers Cancelled when the engine goes; let it answer while `answers`
    // still exists (the engine belongs to the base fixture and outlives this class's members).
    void TearDown() override {
        if (store && store->Showing()) engine().LoadSceneNow("other");
    }
    LocalTestStore* store = nullptr;
    std::vector<PurchaseResult> answers;
    std::function<void(PurchaseResult)> Record() {
        return [this](PurchaseResult r) { answers.push_back(r); };
    }
};

TEST_F(LocalTestStoreTest, TheDialogNamesTheProductAndItsPriceAndBuyCompletesOnce) {
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Available());
    store->SetListing("com.thornwickbay.lumora.gold2", {"2,500 Coins", "$1.99"});
    store->Buy("com.thornwickbay.lumora.gold2", Record());
    ASSERT_TRUE(store->Showing());
    app().RunFrames(1);
    EXPECT_EQ(TextOf("Panel/Title"), "Test Store");
    EXPECT_EQ(TextOf("Panel/Notice"), "Desktop test purchase - nothing is charged");
    EXPECT_EQ(TextOf("Panel/ProductName"), "2,500 Coins");
    EXPECT_EQ(TextOf("Panel/Price"), "$1.99");
    EXPECT_TRUE(answers.empty()) << "nothing happens until the player answers";
    ASSERT_TRUE(app().Tap(store->dialog()->Find("Panel/BuyButton")));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], PurchaseResult::Completed);
    app().RunFrames(2);
    EXPECT_FALSE(store->Showing());
    EXPECT_EQ(answers.size(), 1u);
}

// The browser build is often on a phone: its dialog does not call itself a desktop's.
TEST_F(LocalTestStoreTest, TheNoticeSaysWhereTheGameIsPlayed) {
    ASSERT_NE(store, nullptr);
    store->SetNotice(LocalTestStore::kBrowserNotice);
    store->Buy("com.thornwickbay.lumora.gold2", Record());
    app().RunFrames(1);
    EXPECT_EQ(TextOf("Panel/Notice"), "Test purchase - nothing is charged");
}

TEST_F(LocalTestStoreTest, CancelOrLeavingTheSceneCancelsOnce) {
    store->Buy("com.thornwickbay.lumora.offer", Record());
    EXPECT_EQ(TextOf("Panel/ProductName"), "com.thornwickbay.lumora.offer") << "unlisted: its identifier";
    ASSERT_TRUE(app().Tap(store->dialog()->Find("Panel/CancelButton")));
    app().RunFrames(1);
    store->Buy("com.thornwickbay.lumora.gem1", Record());
    engine().LoadSceneNow("other");
    app().RunFrames(1);
    EXPECT_FALSE(store->Showing());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], PurchaseResult::Cancelled);
    EXPECT_EQ(answers[1], PurchaseResult::Cancelled);
}

TEST_F(LocalTestStoreTest, OnePurchaseAtATimeAndTheBackdropTakesStrayTaps) {
    store->Buy("com.thornwickbay.lumora.gold1", Record());
    store->Buy("com.thornwickbay.lumora.gold2", Record());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], PurchaseResult::Failed);
    // A tap beside the panel lands on the backdrop and answers nothing.
    EXPECT_TRUE(app().TapAt({0, 800}));
    EXPECT_TRUE(store->Showing());
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace lumora::test
