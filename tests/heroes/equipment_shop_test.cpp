// The equipment shop in the real menu scene: locked outfits and weapons previewed and priced,
// bought for coins or gems (the main record and the catalog written at once, the entry moved to
// its owned list), too little money changing nothing, positions after a purchase, the status
// words, and what a bought item then does in customization and the stats panel.
#include <gtest/gtest.h>

#include "economy/HeroTab.h"
#include "heroes/CustomizeFixture.h"
#include "platform/core/Format.h"

namespace lumora::test {
namespace {

// Drives the equipment shop of the real menu by taps and by direct calls on CustomizeCharacter,
// then compares its texts, buttons and figures with the inventory lists, GameManager's balances
// and the save files. The tests start through OpenOutfits, which enters the menu, sets the
// balances and opens the shop on outfits. A purchase moves an entry's pointer from a locked list
// to an owned one, so a pointer taken beforehand still names the item afterwards. The shop
// position is an index into the locked list, which is why the same number can name another item
// once something is bought.
class EquipmentShopTest : public CustomizeFixture {
protected:
    // The menu has to be entered first: its first visit loads or creates the save records, which
    // would replace balances set earlier. The balances are set in memory only, so a file holds
    // them only after the shop itself has written.
    CustomizeCharacter& OpenOutfits(int32_t coins, int32_t gems) {
        CustomizeCharacter& cc = EnterMenu();
        GameManager::gameSaveData.coin = coins;
        GameManager::gameSaveData.gem = gems;
        EXPECT_TRUE(Tap(engine().Find("EquipmentShopButton")));
        return cc;
    }
    // Expected price captions, built with the thousands grouping the shop shows: 125000 becomes
    // "125,000 Coins".
    static std::string Coins(int32_t v) { return FormatThousands(v) + " Coins"; }
    static std::string Gems(int32_t v) { return FormatThousands(v) + " Gems"; }
    // Button 0 taps the coin button, any other value the gem button. Both final balances are given
    // in full, so a purchase that also touched the other currency fails.
    void BuyFirstOutfit(int btn, int32_t coins, int32_t gems, int32_t coinsAfter, int32_t gemsAfter);
};

TEST_F(EquipmentShopTest, OutfitShopOpensOnTheCheapestLockedOutfitDressedAndPriced) {
    CustomizeCharacter& cc = OpenOutfits(500, 5);
    EXPECT_TRUE(Shown(cc.customizePanel));
    EXPECT_TRUE(Shown(cc.outfitShopPanel));
    EXPECT_FALSE(Shown(cc.heroPanel));
    EXPECT_FALSE(Shown(cc.customizeChildPanel));
    // Position 0 of the shop is the front of the locked list, which holds the cheapest outfit, so
    // the texts below are compared with this entry.
    const OutfitData& first = *Inventory().listLockedOutfits.front();
    EXPECT_EQ(first.cost, 500);
    EXPECT_EQ(TextOf(cc.outfitNameText2), first.name);
    EXPECT_EQ(TextOf(cc.defenceText), "1%");
    EXPECT_EQ(TextOf(cc.shieldText), "+0");
    EXPECT_EQ(TextOf(cc.outfitCoinCostText), "500 Coins");
    EXPECT_EQ(TextOf(cc.outfitGemCostText), "5 Gems");
    EXPECT_TRUE(cc.buyButtonCoin->interactable);
    EXPECT_TRUE(cc.buyButtonGem->interactable);
    ASSERT_TRUE(cc.characterManager);
    EXPECT_EQ(cc.characterManager.get(), FigureOf(cc.warriorGO_Shop));
    RunFrames(2);  // the figure's first frame must not undo the preview
    EXPECT_EQ(cc.characterManager->torso2->sprite, (Sprite{"ArmourSets/" + first.pathName, 11}));
    // The preview changes the figure's sprites only; the outfit it counts as wearing stays the
    // starting one.
    EXPECT_EQ(cc.characterManager->currentOutfit, "Rags1");

    // Prices of thousands are grouped.
    cc.ChangePrevOutfit_Shop();
    // Stepping back from position 0 wraps round to the end of the locked list, where the dearest
    // outfit stands.
    const OutfitData& dearest = *Inventory().listLockedOutfits.back();
    EXPECT_EQ(TextOf(cc.outfitNameText2), dearest.name);
    EXPECT_EQ(TextOf(cc.outfitCoinCostText), "125,000 Coins");
    EXPECT_EQ(TextOf(cc.outfitGemCostText), "600 Gems");
    EXPECT_EQ(TextOf(cc.defenceText), "20%");
    EXPECT_EQ(TextOf(cc.shieldText), "+7");
    EXPECT_EQ(cc.characterManager->torso2->sprite, (Sprite{"ArmourSets/" + dearest.pathName, 11}));
    // Stepping forward from the last entry wraps the other way, back to position 0.
    cc.ChangeNextOutfit_Shop();
    EXPECT_EQ(cc.shopOutfit(), 0);
}

TEST_F(EquipmentShopTest, TooFewCoinsOrGemsChangesNothingButStillWrites) {
    CustomizeCharacter& cc = OpenOutfits(499, 4);  // one below each price (500 coins, 5 gems)
    // Both buttons are tried in one visit. The second round relies on the first having changed
    // nothing, as it expects the same 499 coins, 4 gems and first item.
    for (int btn : {0, 1}) {
        SCOPED_TRACE(btn);
        const size_t locked = Inventory().listLockedOutfits.size(), owned = Inventory().listUnlockedOutfits.size();
        OutfitData* item = Inventory().listLockedOutfits.front();
        // Each write uses a fresh IV, so the file's bytes differ after a rewrite even when the
        // record is the same. Comparing them shows that a write took place, which comparing values
        // could not.
        const std::string before = FileBytes("GameSettings");
        ASSERT_TRUE(Tap(cc.outfitShopPanel->Find(btn == 0 ? "BuyOutfitCoin" : "BuyOutfitGem")));
        EXPECT_EQ(GameManager::gameSaveData.coin, 499);
        EXPECT_EQ(GameManager::gameSaveData.gem, 4);
        EXPECT_FALSE(item->unlocked);
        EXPECT_EQ(Inventory().listLockedOutfits.size(), locked);
        EXPECT_EQ(Inventory().listUnlockedOutfits.size(), owned);
        EXPECT_EQ(TextOf(cc.outfitCoinCostText), "500 Coins");
        EXPECT_TRUE(cc.buyButtonCoin->interactable);
        // The records are written all the same, with nothing changed in them.
        EXPECT_NE(FileBytes("GameSettings"), before);
        // OpenOutfits did not save the 499 coins, so finding them on disk also shows that the
        // refused purchase wrote the current record.
        EXPECT_EQ(OnDisk<GameSaveData>(GameManager::kGameDataSlot).coin, 499);
        EXPECT_FALSE(OnDisk<Outfits>(GameManager::kOutfitSlot).o1.unlocked);
    }
}

// Buys the cheapest locked outfit (500 coins, 5 gems) with the given button and balances.
void EquipmentShopTest::BuyFirstOutfit(int btn, int32_t coins, int32_t gems, int32_t coinsAfter, int32_t gemsAfter) {
    CustomizeCharacter& cc = OpenOutfits(coins, gems);
    OutfitData* item = Inventory().listLockedOutfits.front();
    // Taken before the purchase, while it is still at index 1; once the bought entry is removed it
    // must stand at index 0.
    OutfitData* following = Inventory().listLockedOutfits[1];
    ASSERT_EQ(item->cost, 500);
    ASSERT_EQ(item->gem, 5);
    ASSERT_TRUE(Tap(cc.outfitShopPanel->Find(btn == 0 ? "BuyOutfitCoin" : "BuyOutfitGem")));
    EXPECT_EQ(GameManager::gameSaveData.coin, coinsAfter);
    EXPECT_EQ(GameManager::gameSaveData.gem, gemsAfter);
    EXPECT_TRUE(item->unlocked);
    EXPECT_EQ(Inventory().listUnlockedOutfits.back(), item);
    // The entry must leave the locked list, not just be added to the owned one, or it would be
    // offered for sale again.
    EXPECT_EQ(std::count(Inventory().listLockedOutfits.begin(), Inventory().listLockedOutfits.end(), item), 0);
    EXPECT_EQ(TextOf(cc.outfitCoinCostText), "Purchased");
    EXPECT_EQ(TextOf(cc.outfitGemCostText), "Purchased");
    EXPECT_FALSE(cc.buyButtonCoin->interactable);
    EXPECT_FALSE(cc.buyButtonGem->interactable);
    // The panel keeps the bought outfit; the position now names the one that followed it.
    EXPECT_EQ(TextOf(cc.outfitNameText2), item->name);
    EXPECT_EQ(cc.shopOutfit(), 0);
    EXPECT_EQ(Inventory().listLockedOutfits[0], following);
    // On disk at once: the catalog entry and the balances.
    const Outfits disk = OnDisk<Outfits>(GameManager::kOutfitSlot);
    // The catalog read from disk has entries of its own, so the outfit is matched by path name and
    // not by pointer. A total of one means exactly one entry of that name is there and unlocked.
    int found = 0;
    for (const OutfitData* e : disk.Entries())
        if (e->pathName == item->pathName) found += e->unlocked ? 1 : 0;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(OnDisk<GameSaveData>(GameManager::kGameDataSlot).coin, coinsAfter);
    EXPECT_EQ(OnDisk<GameSaveData>(GameManager::kGameDataSlot).gem, gemsAfter);
}

// 600 coins less the price of 500 leaves 100, and the 5 gems are not touched.
TEST_F(EquipmentShopTest, BuyingAnOutfitWithCoinsLeavesTheChange) { BuyFirstOutfit(0, 600, 5, 100, 5); }
// The boundary case: a balance equal to the price is enough, 500 - 500 = 0, and having no gems
// does not stop a coin purchase.
TEST_F(EquipmentShopTest, BuyingAnOutfitWithExactlyThePriceGoesThrough) { BuyFirstOutfit(0, 500, 0, 0, 0); }
// 42 coins would not cover the coin price, so this passes only if the gem button looks at gems
// alone: 5 - 5 = 0.
TEST_F(EquipmentShopTest, BuyingAnOutfitWithGemsLeavesTheCoins) { BuyFirstOutfit(1, 42, 5, 42, 0); }

TEST_F(EquipmentShopTest, PagingAfterAPurchasePassesOverTheFollowingEntryOnce) {
    CustomizeCharacter& cc = OpenOutfits(100000, 0);
    // A copy of the list, because the purchase shortens the live one and the expected names are
    // given by the old positions.
    const std::vector<OutfitData*> before = Inventory().listLockedOutfits;
    cc.ChangeNextOutfit_Shop();  // position 1
    cc.BuyOutfit(0);
    EXPECT_EQ(cc.shopOutfit(), 1);
    cc.ChangeNextOutfit_Shop();
    // With entries 0, 1, 2, 3 and position 1 bought, the list becomes 0, 2, 3. Position 1 now
    // names old entry 2, so one step forward reaches position 2, which is old entry 3.
    EXPECT_EQ(TextOf(cc.outfitNameText2), before[3]->name);  // before[2] was passed over
    EXPECT_TRUE(cc.buyButtonCoin->interactable);
    cc.ChangePrevOutfit_Shop();
    cc.ChangePrevOutfit_Shop();
    EXPECT_EQ(TextOf(cc.outfitNameText2), before[0]->name);  // the one before the bought one
}

TEST_F(EquipmentShopTest, BuyingTheLastLockedOutfitThenOpeningAgainShowsTheNewLast) {
    // Enough for the whole catalog: even 113 outfits at the dearest price of 125,000 come to
    // 14,125,000. The amount still fits an int32_t.
    CustomizeCharacter& cc = OpenOutfits(1000000000, 0);
    cc.ChangePrevOutfit_Shop();
    const OutfitData* last = Inventory().listLockedOutfits.back();
    // The entry before the last becomes the last one once the purchase has removed the item behind
    // it.
    const OutfitData* newLast = Inventory().listLockedOutfits[Inventory().listLockedOutfits.size() - 2];
    cc.BuyOutfit(0);
    EXPECT_EQ(TextOf(cc.outfitNameText2), last->name);
    cc.Back();
    // Buying the last entry leaves the position one past the end of the shortened list. Opening
    // the shop again has to bring it back onto an existing entry.
    cc.OpenOutfitShop();
    EXPECT_EQ(TextOf(cc.outfitNameText2), newLast->name);
    EXPECT_TRUE(cc.buyButtonCoin->interactable);

    // Everything bought: nothing is for sale and buying does nothing.
    while (!Inventory().listLockedOutfits.empty()) {
        // Opening again puts a locked outfit on show in place of the one just bought. The loop
        // ends only because each purchase takes an entry off the locked list.
        cc.OpenOutfitShop();
        cc.BuyOutfit(0);
    }
    // The total includes the outfits owned from the start, not just those bought here.
    EXPECT_EQ(Inventory().listUnlockedOutfits.size(), 113u);
    const int32_t coins = GameManager::gameSaveData.coin;
    cc.OpenOutfitShop();
    // With the locked list empty there is no entry for any position, so opening, paging and buying
    // must all cope without one.
    cc.ChangeNextOutfit_Shop();
    cc.BuyOutfit(0);
    EXPECT_EQ(GameManager::gameSaveData.coin, coins);
    EXPECT_EQ(TextOf(cc.outfitCoinCostText), "Purchased");
    EXPECT_FALSE(cc.buyButtonCoin->interactable);
}

TEST_F(EquipmentShopTest, WeaponShopOpensOnTheWarriorsCheapestWeaponAndTabsResetThePosition) {
    CustomizeCharacter& cc = OpenOutfits(500, 5);
    ASSERT_TRUE(Tap(cc.outfitShopPanel->Find("WeaponsTab")));
    EXPECT_TRUE(Shown(cc.weaponShopPanel));
    EXPECT_FALSE(Shown(cc.outfitShopPanel));
    // Pointers to members let one loop check the three heroes: each row names the figure, the tab
    // button and the select method that belong together. The axeman's tab goes with
    // CharacterType::Mage.
    const struct {
        const char* tab;
        CharacterType type;
        Ref<GameObject> CustomizeCharacter::*figure;
        Ref<Button> CustomizeCharacter::*button;
        void (CustomizeCharacter::*select)();
    } tabs[] = {{"WarriorTab", CharacterType::Warrior, &CustomizeCharacter::warriorGO_WShop, &CustomizeCharacter::warriorBtn,
                 &CustomizeCharacter::SelectWarrior_Shop},
                {"ArcherTab", CharacterType::Archer, &CustomizeCharacter::archerGO_WShop, &CustomizeCharacter::archerBtn,
                 &CustomizeCharacter::SelectArcher_Shop},
                {"AxemanTab", CharacterType::Mage, &CustomizeCharacter::axemanGO_WShop, &CustomizeCharacter::axemanBtn,
                 &CustomizeCharacter::SelectAxeman_Shop}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        // The open tab's button is off; the others take taps.
        if (t.type != CharacterType::Warrior) {
            ASSERT_TRUE(Tap(cc.weaponShopPanel->Find(t.tab)));
        }
        EXPECT_EQ(cc.characterManager->characterType, t.type);
        // Moving to position 1 first makes the reset visible; from position 0 a select that kept
        // the old position would pass too.
        cc.ChangeNextWeapon_Shop();
        EXPECT_EQ(cc.shopWeapon(), 1);
        (cc.*t.select)();  // opening a tab always starts at its cheapest locked weapon
        EXPECT_EQ(cc.shopWeapon(), 0);
        const WeaponData& first = *CustomizeCharacter::LockedWeaponsOf(t.type)->front();
        EXPECT_EQ(TextOf(cc.weaponNameText2), first.name);
        EXPECT_EQ(TextOf(cc.attackText), "+" + std::to_string(first.attack));
        EXPECT_EQ(TextOf(cc.weaponCoinCostText), Coins(first.cost));
        EXPECT_EQ(TextOf(cc.weaponGemCostText), Gems(first.gem));
        EXPECT_EQ(cc.characterManager.get(), FigureOf(cc.*t.figure));
        // Comparing the member pointers checks that the open tab's figure is shown and the other
        // two are hidden.
        for (auto f : {&CustomizeCharacter::warriorGO_WShop, &CustomizeCharacter::archerGO_WShop,
                       &CustomizeCharacter::axemanGO_WShop})
            EXPECT_EQ(Shown(cc.*f), f == t.figure);
        for (auto b : {&CustomizeCharacter::warriorBtn, &CustomizeCharacter::archerBtn, &CustomizeCharacter::axemanBtn})
            EXPECT_EQ((cc.*b)->interactable, b != t.button);
        if (t.type == CharacterType::Archer) {
            // The archer's weapon is drawn on the bow's parts and the other heroes' on the melee
            // sprite, so the preview is looked up in different places.
            EXPECT_EQ(cc.characterManager->bowLimb1->sprite, (Sprite{"Weapons/" + first.pathName, 1}));
            // Previewing a bow does not equip it: the figure still counts as holding its starting
            // one.
            EXPECT_EQ(cc.characterManager->currentWeapon, "Archer/FamilyBow");
        } else {
            EXPECT_EQ(cc.characterManager->meleeWeapon->sprite, (Sprite{"Weapons/" + first.pathName, 0}));
        }
    }
}

TEST_F(EquipmentShopTest, AllThreeEffectsReadPoisonOnTheTabAndAllAfterPaging) {
    CustomizeCharacter& cc = OpenOutfits(0, 0);
    cc.OpenWeaponShop();
    // Make the three-effect sword the cheapest locked warrior weapon.
    auto& locked = *CustomizeCharacter::LockedWeaponsOf(CharacterType::Warrior);
    auto it = std::find_if(locked.begin(), locked.end(), [](WeaponData* w) { return w->name == "Magic Sword"; });
    ASSERT_NE(it, locked.end());
    // Moves the sword to the front and shifts the entries before it back by one, keeping their
    // order: a, b, S, c becomes S, a, b, c. This is the shop's own list, so selecting the tab
    // opens on the sword.
    std::rotate(locked.begin(), it, it + 1);
    cc.SelectWarrior_Shop();
    EXPECT_EQ(TextOf(cc.weaponNameText2), "Magic Sword");
    EXPECT_EQ(TextOf(cc.statusText), "Poison");
    EXPECT_EQ(cc.statusText->color, cc.poisonText);
    // One step forward and one back return to position 0, so the same sword is now shown through
    // paging instead of through opening the tab.
    cc.ChangeNextWeapon_Shop();
    cc.ChangePrevWeapon_Shop();
    EXPECT_EQ(TextOf(cc.statusText), "All");
    EXPECT_EQ(cc.statusText->color, cc.bleedText);
}

TEST_F(EquipmentShopTest, ABoughtWeaponIsOwnedSavedAndCanBeWornWithItsStatsOnThePanel) {
    CustomizeCharacter& cc = OpenOutfits(500, 5);
    cc.OpenWeaponShop();
    cc.SelectArcher_Shop();
    const WeaponData* bow = CustomizeCharacter::LockedWeaponsOf(CharacterType::Archer)->front();
    ASSERT_EQ(bow->gem, 5);
    ASSERT_TRUE(Tap(cc.weaponShopPanel->Find("BuyWeaponGem")));
    EXPECT_EQ(GameManager::gameSaveData.gem, 0);
    EXPECT_EQ(GameManager::gameSaveData.coin, 500);  // the gem button leaves the coins alone
    EXPECT_TRUE(bow->unlocked);
    EXPECT_EQ(Inventory().listUnlockedArcherWeapons.back(), bow);
    EXPECT_EQ(TextOf(cc.weaponCoinCostText), "Purchased");
    EXPECT_FALSE(cc.buyButtonGem2->interactable);
    const Weapons disk = OnDisk<Weapons>(GameManager::kWeaponSlot);
    for (const WeaponData* e : disk.Entries())
        if (e->pathName == bow->pathName) {
            EXPECT_TRUE(e->unlocked);
        }
    // Too few gems for the next one: nothing more changes.
    cc.ChangeNextWeapon_Shop();
    // The first bow used up all 5 gems, so this purchase is refused. The count of two below is the
    // bow owned from the start plus the one bought.
    cc.BuyWeapon(1);
    EXPECT_EQ(Inventory().listUnlockedArcherWeapons.size(), 2u);

    // Buying does not equip; customization offers it, and the stats panel shows it once worn.
    EXPECT_EQ(GameManager::characterData.archer.weapon, "Archer/FamilyBow");
    cc.Back();
    cc.SelectCharacter(1);
    // The archer owns two bows and wears the first, so one step reaches the bow just bought.
    cc.ChangeNextWeapon();
    EXPECT_EQ(TextOf(cc.weaponNameText), bow->name);
    // Saving is the step that puts the chosen weapon on the hero, in memory and on disk, and
    // brings the stats panel up to date.
    cc.SaveCustomization();
    EXPECT_EQ(GameManager::characterData.archer.weapon, bow->pathName);
    EXPECT_EQ(OnDisk<Characters>(GameManager::kCharacterSlot).archer.weapon, bow->pathName);
    EXPECT_EQ(TextOf(HeroTab::instance->archerAttack), std::to_string(bow->attack));
}

TEST_F(EquipmentShopTest, AWeaponJustBoughtIsOfferedToItsHeroAndWornWithOnePress) {
    CustomizeCharacter& cc = OpenOutfits(500, 50);
    cc.OpenWeaponShop();
    ASSERT_TRUE(Tap(cc.weaponShopPanel->Find("AxemanTab")));
    GameObject* equip = cc.weaponShopPanel->Find("EquipWeaponButton");
    ASSERT_NE(equip, nullptr);
    EXPECT_FALSE(equip->activeSelf()) << "nothing bought yet";
    const WeaponData* axe = CustomizeCharacter::LockedWeaponsOf(CharacterType::Mage)->front();
    // Kept to show that the purchase alone leaves the axeman's weapon as it was; only the equip
    // button changes it.
    const std::string before = GameManager::characterData.axeman.weapon;
    ASSERT_TRUE(Tap(cc.weaponShopPanel->Find("BuyWeaponGem")));
    ASSERT_TRUE(axe->unlocked);

    // The offer stands in the gem button's place; buying alone still changes no hero.
    EXPECT_TRUE(equip->activeSelf());
    EXPECT_FALSE(cc.buyButtonGem2->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(cc.equipWeaponText), CustomizeCharacter::kEquip);
    EXPECT_TRUE(cc.equipWeaponButton->interactable);
    EXPECT_EQ(GameManager::characterData.axeman.weapon, before);

    ASSERT_TRUE(Tap(equip));
    EXPECT_EQ(GameManager::characterData.axeman.weapon, axe->pathName);
    EXPECT_EQ(OnDisk<Characters>(GameManager::kCharacterSlot).axeman.weapon, axe->pathName) << "saved at once";
    EXPECT_EQ(GameManager::characterData.warrior.weapon, "Warrior/RustySword") << "the other heroes keep theirs";
    // Every figure of the axeman holds it: the menu's, the shop's.
    int figures = 0;
    // Empty references in the list are skipped. Counting the axeman's figures keeps the check from
    // passing when none was found.
    for (const Ref<CharacterInEditor>& f : Inventory().allCharacters)
        if (f && f->characterType == CharacterType::Mage) {
            ++figures;
            EXPECT_EQ(f->currentWeapon, axe->pathName) << f->gameObject()->name;
        }
    EXPECT_GE(figures, 2);
    EXPECT_EQ(TextOf(HeroTab::instance->axemanAttack), std::to_string(axe->attack));
    EXPECT_EQ(TextOf(cc.equipWeaponText), CustomizeCharacter::kEquipped);
    EXPECT_FALSE(cc.equipWeaponButton->interactable) << "worn: nothing more to press";

    // Another weapon on show: the buy buttons are back and the offer is gone.
    cc.ChangeNextWeapon_Shop();
    EXPECT_FALSE(equip->activeSelf());
    EXPECT_TRUE(cc.buyButtonGem2->gameObject()->activeSelf());
}

TEST_F(EquipmentShopTest, TheOutfitShopSaysItsOutfitsAreEveryHerosAndClearOfTheFigure) {
    CustomizeCharacter& cc = OpenOutfits(500, 5);
    GameObject* note = cc.outfitShopPanel->Find("SharedNote");
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->activeInHierarchy());
    EXPECT_NE(note->GetComponent<Text>()->text.find("all three heroes"), std::string::npos);
    const Rect n = note->WorldRect(), figure = cc.warriorGO_Shop->WorldRect();
    const Rect tab = cc.outfitShopPanel->Find("OutfitsTab")->WorldRect();
    // Canvas y grows upwards: y is a rectangle's lower edge and y + h its upper one. The note's
    // lower edge must therefore be at or above the figure's top, and its upper edge at or below
    // the tab's lower edge.
    EXPECT_GE(n.y, figure.y + figure.h) << "above the figure's head";
    EXPECT_LE(n.y + n.h, tab.y) << "under the tabs";
}

TEST_F(EquipmentShopTest, ABoughtOutfitIsOwnedAfterTheNextRunsInventoryIsBuilt) {
    CustomizeCharacter& cc = OpenOutfits(2500, 0);
    // Copied as text, since the catalog is replaced below and the outfit has to be found again by
    // its path name.
    const std::string path = Inventory().listLockedOutfits.front()->pathName;
    cc.BuyOutfit(0);
    // A new run: the records and the inventory come from the files.
    GameManager::outfitData = Outfits{};
    // The catalog in memory has just been reset, so the unlocked flag found below comes from the
    // load and is not left over from the purchase.
    GameManager::LoadOutfitData();
    bool owned = false;
    for (const OutfitData* e : GameManager::outfitData.Entries())
        if (e->pathName == path) owned = e->unlocked;
    EXPECT_TRUE(owned);
    // The main record is not reloaded here, so this checks the balance in memory: 2500 - 500 =
    // 2000.
    EXPECT_EQ(GameManager::gameSaveData.coin, 2000);
}

}  // namespace
}  // namespace lumora::test
