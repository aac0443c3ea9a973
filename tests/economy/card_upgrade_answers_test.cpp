// A press on a dimmed price of Card Upgrades says what is missing, over the card's own cell, for
// a moment; a price that can be paid upgrades and says nothing. Real taps in the real menu.
#include <gtest/gtest.h>

#include <string>

#include "economy/CardUpgrade.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class CardUpgradeAnswersTest : public PlaySceneFixture {
protected:
    GameObject* Cell(const std::string& card) {
        GameObject* o = engine().Find("Card_" + card);
        EXPECT_NE(o, nullptr) << card;
        return o;
    }
    CardUpgrade& Up(const std::string& card) { return *Cell(card)->GetComponent<CardUpgrade>(); }
    // What the cell says after a tap on one of its prices ("" when nothing shows).
    std::string AfterTap(const std::string& card, const char* button) {
        CardUpgrade& up = Up(card);
        up.answer->Hide();
        EXPECT_TRUE(Tap(Cell(card)->FindChild(button)));
        return up.answer->showing() ? up.answer->text() : std::string();
    }
};

TEST_F(CardUpgradeAnswersTest, ADimmedPriceSaysWhatIsMissing) {
    GameManager::gameSaveData = GameSaveData{};
    GameManager::gameSaveData.coin = 30;
    GameManager::gameSaveData.gem = 0;
    SaveChangedRecords();
    engine().LoadSceneNow("scn_menu");
    RunFrames(2);
    ASSERT_TRUE(Tap(engine().Find("CardUpgradesButton")));
    RunFrames(1);
    const CardData& archer = GameManager::cardAtkData.ARCHER1;
    ASSERT_GT(archer.cost, 30);
    ASSERT_FALSE(Up("ARCHER1").coinBtn->interactable) << "drawn dimmed";

    EXPECT_EQ(AfterTap("ARCHER1", "CoinButton"), CardUpgrade::Missing(archer.cost - 30, true));
    EXPECT_EQ(AfterTap("ARCHER1", "GemButton"), CardUpgrade::Missing(Up("ARCHER1").gem(), false));
    EXPECT_EQ(CardUpgrade::Missing(1, false), "Need 1\nmore gem");
    EXPECT_EQ(CardUpgrade::Missing(1200, true), "Need 1,200\nmore coins");
    EXPECT_EQ(archer.level, 1) << "nothing bought";
    // It goes after a moment of real time.
    RunSeconds(NoticeLine::kSeconds + 0.1);
    EXPECT_FALSE(Up("ARCHER1").answer->showing());

    // The shield at its highest level says so.
    GameManager::cardAtkData.SHIELD.level = CardUpgrade::kShieldMaxLevel;
    RunFrames(1);
    EXPECT_EQ(AfterTap("SHEILD", "CoinButton"), CardUpgrade::kShieldAtMax);

    // A price that can be paid upgrades and says nothing.
    GameManager::gameSaveData.coin = 1'000'000;
    RunFrames(1);
    EXPECT_EQ(AfterTap("ARCHER1", "CoinButton"), "");
    EXPECT_EQ(archer.level, 2);
}

}  // namespace
}  // namespace lumora::test
