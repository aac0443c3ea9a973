// Card upgrade panels: texts, coin and gem prices through upgrades, buttons that follow the
// balances, the shield's highest level, and saving after every upgrade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CardUpgrade.h"
#include "economy/EconomyFixture.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora::test {
namespace {

// Builds upgrade panels in code and taps their buttons, so each test covers the path from a click
// through UgradeCard to the card record, the balances, the labels and the save files.
class CardUpgradeTest : public EconomyFixture {
protected:
    // One panel with its labels and buttons wired, as the screen builds it.
    CardUpgrade* Panel(const std::string& cardName) {
        // The batch spans creation and wiring, so the name, labels and buttons are all in place
        // before the frame below runs the panel.
        engine().BeginBatch();
        GameObject* o = engine().CreateObject("Panel_" + cardName);
        auto* p = o->AddComponent<CardUpgrade>();
        p->cardName = cardName;
        auto text = [o](const char* n) { return o->CreateChild(n)->AddComponent<Text>(); };
        p->cardNameText = text("Name");
        p->cardLevelText = text("Level");
        p->cardAttackText = text("Value");
        p->cardCoinCostText = text("Coin");
        p->cardGemCostText = text("Gem");
        p->coinBtn = o->CreateChild("CoinButton")->AddComponent<Button>();
        p->gemBtn = o->CreateChild("GemButton")->AddComponent<Button>();
        // The listeners hold a plain pointer to the panel. The buttons are children of the panel's
        // own object, so they go away together with it.
        p->coinBtn->AddListener([p] { p->UgradeCard(true); });
        p->gemBtn->AddListener([p] { p->UgradeCard(false); });
        engine().EndBatch();
        app().RunFrames(1);
        return p;
    }
    // Enough for every run of upgrades in these tests, so a refused upgrade there would not be for
    // lack of money.
    static void Rich() {
        GameManager::gameSaveData.coin = 10'000'000;
        GameManager::gameSaveData.gem = 100'000;
    }
    // A tap of the panel's button as the player makes it, then the frame's refresh.
    void Tap(const Ref<Button>& b) {
        // The listener runs inside Click, so the records change at once, while the labels and
        // button states follow in the next frame.
        b->Click();
        app().RunFrames(1);
    }
};

TEST_F(CardUpgradeTest, HeroCardCoinPricesGrowByTheLevelsFactor) {
    Rich();
    CardUpgrade* p = Panel("WARRIOR2");
    EXPECT_EQ(p->cardNameText->text, "Longsword");
    EXPECT_EQ(p->cardLevelText->text, "Lvl: 1");
    EXPECT_EQ(p->cardAttackText->text, "Atk: 1");
    EXPECT_EQ(p->cardCoinCostText->text, "100");
    // Each entry is the price after one more upgrade, computed from the previous rounded price.
    // 100 x 1.15 = 115, then 115 x 1.15 = 132.25 gives 132. The last step reaches level 11, where
    // the factor is 1.14, and 352 x 1.14 = 401.28 gives 401.
    const std::vector<int> costs = {115, 132, 152, 175, 201, 231, 266, 306, 352, 401};
    int64_t spent = 0, price = 100;
    for (size_t i = 0; i < costs.size(); ++i) {
        SCOPED_TRACE(i);
        Tap(p->coinBtn);
        // A tap pays the price shown before it, so the old price is added before moving to the new
        // one. The first tap costs 100 and the second 115.
        spent += price;
        price = costs[i];
        const CardData& e = GameManager::cardAtkData.WARRIOR2;
        EXPECT_EQ(e.level, static_cast<int>(i) + 2);
        EXPECT_EQ(e.attack, static_cast<int>(i) + 2);
        EXPECT_EQ(e.cost, costs[i]);
        EXPECT_EQ(GameManager::gameSaveData.coin, 10'000'000 - spent);
    }
    EXPECT_EQ(p->cardLevelText->text, "Lvl: 11");
    EXPECT_EQ(p->cardAttackText->text, "Atk: 11");
    EXPECT_EQ(p->cardCoinCostText->text, "401");
    // Saved after every upgrade: both files hold the latest state.
    ASSERT_TRUE(StoredCards());
    EXPECT_EQ(*StoredCards(), GameManager::cardAtkData);
    ASSERT_TRUE(StoredGame());
    EXPECT_EQ(StoredGame()->coin, GameManager::gameSaveData.coin);
}

TEST_F(CardUpgradeTest, OneUpgradeOfEachKindFromTheNewGameTable) {
    struct Case {
        const char* panel;
        const char* valueText;
        int level, attack, cost;
    };
    // Attack and cost are the values after one upgrade. The HP card starts at 250 coins, and 250 x
    // 1.15 = 287.5 is stored as 288.
    const Case cases[] = {
        {"ALLATTACK", "Atk: 9", 2, 9, 575},
        {"HP", "Heal: 9", 2, 9, 288},
        {"SHEILD", "Blk: 2", 2, 2, 1125},
        {"MAGE3", "Atk: 2", 2, 2, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Refilled for each case, so what earlier cases spent does not matter.
        Rich();
        CardUpgrade* p = Panel(c.panel);
        Tap(p->coinBtn);
        // The shield's panel is named SHEILD but its record is SHIELD, so the record is taken
        // directly and not looked up by the panel name.
        const CardData* e = c.panel == std::string("SHEILD") ? &GameManager::cardAtkData.SHIELD
                                                              : GameManager::cardAtkData.Find(c.panel);
        EXPECT_EQ(e->level, c.level);
        EXPECT_EQ(e->attack, c.attack);
        EXPECT_EQ(e->cost, c.cost);
        EXPECT_EQ(p->cardAttackText->text, c.valueText);
    }
}

TEST_F(CardUpgradeTest, ShieldCostsGrowByHalfAndStopAtLevelTen) {
    Rich();
    CardUpgrade* p = Panel("SHEILD");
    // Nine upgrades lead from level 1 to level 10, each multiplying the rounded price by 1.5.
    // Exact halves go to the even number: 1125 x 1.5 = 1687.5 becomes 1688, while 12819 x 1.5 =
    // 19228.5 becomes 19228.
    const int costs[] = {1125, 1688, 2532, 3798, 5697, 8546, 12819, 19228, 28842};
    for (int c : costs) {
        Tap(p->coinBtn);
        EXPECT_EQ(GameManager::cardAtkData.SHIELD.cost, c);
    }
    EXPECT_EQ(GameManager::cardAtkData.SHIELD.level, 10);
    EXPECT_EQ(p->cardCoinCostText->text, "Max");
    EXPECT_EQ(p->cardGemCostText->text, "Max");
    EXPECT_FALSE(p->coinBtn->interactable);
    EXPECT_FALSE(p->gemBtn->interactable);
    EXPECT_EQ(p->cardLevelText->text, "Lvl: 10");
    EXPECT_EQ(p->cardAttackText->text, "Blk: 10");
    // Even a direct call cannot pass the highest level.
    const CardAtkData before = GameManager::cardAtkData;
    const int coins = GameManager::gameSaveData.coin;
    // These calls go past the disabled buttons, so the level limit has to be enforced inside
    // UgradeCard itself.
    p->UgradeCard(true);
    p->UgradeCard(false);
    EXPECT_EQ(GameManager::cardAtkData, before);
    EXPECT_EQ(GameManager::gameSaveData.coin, coins);
    // A screen opened later with the shield at its highest level shows it, not a blank panel.
    CardUpgrade* reopened = Panel("SHEILD");
    EXPECT_EQ(reopened->cardNameText->text, "Shield");
    EXPECT_EQ(reopened->cardLevelText->text, "Lvl: 10");
    EXPECT_EQ(reopened->cardAttackText->text, "Blk: 10");
    EXPECT_EQ(reopened->cardCoinCostText->text, "Max");
    EXPECT_FALSE(reopened->coinBtn->interactable);
}

TEST_F(CardUpgradeTest, GemPriceFollowsTheCurrentLevel) {
    struct Case {
        const char* panel;
        int level;
        const char* gem;
    };
    // The levels sit on both sides of the price steps: a hero card costs 1 gem at level 9 and 3 at
    // level 10, and stays at 25 from level 70 up. The shield doubles with every level from 5, so
    // level 9 costs 5 x 256 = 1280, and level 10 has no price.
    const Case cases[] = {
        {"ARCHER1", 1, "1"},    {"ARCHER1", 9, "1"},    {"ARCHER1", 10, "3"},   {"ARCHER1", 29, "6"},
        {"ARCHER1", 69, "18"},  {"ARCHER1", 70, "25"},  {"ARCHER1", 500, "25"}, {"ALLATTACK", 4, "4"},
        {"ALLATTACK", 5, "8"},  {"ALLATTACK", 14, "12"}, {"ALLATTACK", 49, "40"}, {"ALLATTACK", 50, "44"},
        {"HP", 9, "5"},         {"HP", 10, "14"},       {"HP", 69, "49"},       {"HP", 70, "56"},
        {"SHEILD", 1, "5"},     {"SHEILD", 2, "10"},    {"SHEILD", 9, "1280"},  {"SHEILD", 10, "Max"},
    };
    Rich();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " level " + std::to_string(c.level));
        CardUpgrade* p = Panel(c.panel);
        CardData* e = c.panel == std::string("SHEILD") ? &GameManager::cardAtkData.SHIELD
                                                        : GameManager::cardAtkData.Find(c.panel);
        // Only the level is changed, directly in the live record. The panel picks it up in the
        // next frame without any upgrade taking place.
        e->level = c.level;
        app().RunFrames(1);
        EXPECT_EQ(p->cardGemCostText->text, c.gem);
        // Removed before the next case, so panels for the same card do not pile up.
        engine().Destroy(p->gameObject());
    }
}

TEST_F(CardUpgradeTest, GemUpgradePaysThePriceOfTheLevelItLeaves) {
    Rich();
    CardUpgrade* p = Panel("WARRIOR1");
    // Level 9 is the last one with a gem price of 1, so the two taps below fall on either side of
    // a price step.
    GameManager::cardAtkData.WARRIOR1.level = 9;
    app().RunFrames(1);
    EXPECT_EQ(p->gem(), 1);
    Tap(p->gemBtn);
    EXPECT_EQ(GameManager::gameSaveData.gem, 100'000 - 1);
    EXPECT_EQ(GameManager::cardAtkData.WARRIOR1.level, 10);
    EXPECT_EQ(GameManager::cardAtkData.WARRIOR1.cost, 115) << "a gem upgrade raises the coin price too";
    EXPECT_EQ(p->cardGemCostText->text, "3");
    Tap(p->gemBtn);
    // The first tap paid 1 for leaving level 9 and the second paid 3 for leaving level 10, 4 in
    // all.
    EXPECT_EQ(GameManager::gameSaveData.gem, 100'000 - 4);
    EXPECT_EQ(StoredGame()->gem, 100'000 - 4);
    EXPECT_EQ(StoredCards()->WARRIOR1.level, 11);
}

TEST_F(CardUpgradeTest, ButtonsTurnOffAsSoonAsTheBalanceIsBelowThePrice) {
    CardUpgrade* p = Panel("HP");  // coin price 250, gem price 5
    struct Case {
        int coin, gem;
        bool coinOn, gemOn;
    };
    // A balance equal to the price keeps the button on and one less turns it off. The last two
    // cases show that each button follows its own balance alone.
    const Case cases[] = {{250, 5, true, true}, {249, 4, false, false}, {250, 4, true, false}, {0, 5, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coin) + "/" + std::to_string(c.gem));
        GameManager::gameSaveData.coin = c.coin;
        GameManager::gameSaveData.gem = c.gem;
        app().RunFrames(1);
        EXPECT_EQ(p->coinBtn->interactable, c.coinOn);
        EXPECT_EQ(p->gemBtn->interactable, c.gemOn);
    }
}

TEST_F(CardUpgradeTest, NotEnoughCoinsOrGemsLeavesEverythingUnchanged) {
    CardUpgrade* p = Panel("ARCHER2");
    GameManager::gameSaveData.coin = 100;  // exactly one upgrade
    GameManager::gameSaveData.gem = 0;
    app().RunFrames(1);
    // Two taps within one frame: the buttons are only refreshed each frame, the tap checks itself.
    p->coinBtn->Click();
    // The first click spent all 100 coins and raised the price to 115. The button still looks
    // enabled here, so it is the balance check in UgradeCard that refuses this one.
    p->coinBtn->Click();
    EXPECT_EQ(GameManager::gameSaveData.coin, 0);
    EXPECT_EQ(GameManager::cardAtkData.ARCHER2.level, 2);
    // Taken after the successful upgrade has been saved, so only the two refused calls below could
    // change the files.
    const std::string gameFile = GameFile(), cardFile = CardFile();
    const CardAtkData cards = GameManager::cardAtkData;
    const GameSaveData save = GameManager::gameSaveData;
    p->UgradeCard(true);
    p->UgradeCard(false);
    EXPECT_EQ(GameManager::cardAtkData, cards);
    EXPECT_EQ(GameManager::gameSaveData, save);
    EXPECT_EQ(GameFile(), gameFile) << "nothing changed, nothing written";
    EXPECT_EQ(CardFile(), cardFile);
}

TEST_F(CardUpgradeTest, PastLevelHundredEveryCoinUpgradeIsFree) {
    Rich();
    CardUpgrade* p = Panel("MAGE1");
    // Level and price are set by hand to reach the edge without a hundred taps. The next upgrade
    // still costs 3,500, but it reaches level 101, where the new price becomes 0.
    GameManager::cardAtkData.MAGE1.level = 100;
    GameManager::cardAtkData.MAGE1.cost = 3500;
    app().RunFrames(1);
    EXPECT_EQ(p->cardCoinCostText->text, "3,500");
    Tap(p->coinBtn);
    EXPECT_EQ(GameManager::cardAtkData.MAGE1.level, 101);
    EXPECT_EQ(GameManager::cardAtkData.MAGE1.cost, 0);
    // Read after the last paid upgrade, so the two taps that follow must leave it as it is.
    const int coins = GameManager::gameSaveData.coin;
    Tap(p->coinBtn);
    Tap(p->coinBtn);
    EXPECT_EQ(GameManager::cardAtkData.MAGE1.level, 103);
    EXPECT_EQ(GameManager::cardAtkData.MAGE1.cost, 0);
    EXPECT_EQ(GameManager::gameSaveData.coin, coins);
}

TEST_F(CardUpgradeTest, PriceFactorsByLevelReached) {
    struct Case {
        int level, price, next;
    };
    // The level is the one being reached, not the one being left. The pairs around each edge show
    // the factor dropping: reaching level 10 uses 1.15 (306 becomes 351.9, stored as 352), and
    // reaching level 11 uses 1.14. At 101 the price becomes 0 whatever it was.
    const Case cases[] = {{2, 100, 115},  {10, 306, 352},  {11, 352, 401},  {20, 1000, 1140}, {21, 1000, 1130},
                          {50, 1000, 1110}, {51, 1000, 1100}, {90, 1000, 1070}, {100, 1000, 1060}, {101, 1000, 0},
                          {2, 250, 288}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CardUpgrade::CommonPriceIncrease(c.level, c.price), c.next);
    }
}

TEST_F(CardUpgradeTest, AnUnknownPanelShowsAndChangesNothingButStillSaves) {
    Rich();
    CardUpgrade* p = Panel("SHIELD");  // the shield's panel is "SHEILD"
    EXPECT_EQ(p->cardNameText->text, "");
    EXPECT_EQ(p->cardCoinCostText->text, "");
    const CardAtkData cards = GameManager::cardAtkData;
    const GameSaveData save = GameManager::gameSaveData;
    p->UgradeCard(true);
    EXPECT_EQ(GameManager::cardAtkData, cards);
    EXPECT_EQ(GameManager::gameSaveData, save);
    // Unlike an upgrade refused for lack of coins, a call whose name matches no card still goes on
    // to the save step, so both files must be readable and hold the unchanged records.
    ASSERT_TRUE(StoredCards());
    ASSERT_TRUE(StoredGame());
    EXPECT_EQ(*StoredCards(), cards);
}

}  // namespace
}  // namespace lumora::test
