// The hero stats panel: one instance for the whole run with its figures registered once, the
// figures of a new game, the status word of each weapon kind, and a hero wearing something that
// is not owned.
#include <gtest/gtest.h>

#include "heroes/CustomizeFixture.h"

namespace lumora::test {
namespace {

// Opens the panel through the menu as a player would, then compares its labels with the weapon and
// outfit records.
class HeroTabTest : public CustomizeFixture {
protected:
    // Failures are recorded with EXPECT and ADD_FAILURE because the ASSERT macros return without a
    // value, which a function returning a reference cannot do.
    HeroTab& OpenPanel() {
        EnterMenu();
        EXPECT_TRUE(Tap(engine().Find("CustomizeButton")));
        HeroTab* tab = HeroTab::instance.get();
        if (!tab) ADD_FAILURE() << "no HeroTab";
        return *tab;
    }
    // All three flags must match exactly, so asking for poison alone skips a weapon that also
    // bleeds. The result points into the live records, so a change made through it is what
    // SaveWeaponData later stores. It is null when nothing matches, so callers check it first.
    static WeaponData* FirstWeapon(CharacterType type, bool posion, bool bleed, bool wither) {
        for (WeaponData* w : GameManager::weaponData.Entries())
            if (w->characterType == type && w->posion == posion && w->bleed == bleed && w->wither == wither) return w;
        return nullptr;
    }
};

TEST_F(HeroTabTest, NewGameShowsZeroStatsAndNoneForEveryHero) {
    HeroTab& tab = OpenPanel();
    GameObject* panel = tab.gameObject()->FindChild("HeroStatsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    // Each row holds shield, defence, attack and status in that order, so index 3 is the status
    // word.
    for (const auto& labels : {std::array{tab.archerSheild, tab.archerDefence, tab.archerAttack, tab.archerStatus},
                               std::array{tab.warriorSheild, tab.warriorDefence, tab.warriorAttack, tab.warriorStatus},
                               std::array{tab.axemanSheild, tab.axemanDefence, tab.axemanAttack, tab.axemanStatus}}) {
        EXPECT_EQ(TextOf(labels[0]), "0");
        EXPECT_EQ(TextOf(labels[1]), "0");
        EXPECT_EQ(TextOf(labels[2]), "0");
        EXPECT_EQ(TextOf(labels[3]), "None");
        EXPECT_EQ(labels[3]->color, tab.standardText);
        for (const auto& l : labels) EXPECT_GE(l->fontSize, 36.0f);
    }
    // Owned outfits in price order: Rags1, Rags2, Rags3 first.
    EXPECT_EQ(log().Count("Archer Outfit Index = 1"), 1);
    // Indexes count from 0 in the price order, so the warrior wears Rags1, the archer Rags2 and
    // the axeman Rags3.
    EXPECT_EQ(log().Count("Warrior Outfit Index = 0"), 1);
    EXPECT_EQ(log().Count("Axeman Outfit Index = 2"), 1);
    ASSERT_TRUE(Tap(panel->FindChild("CloseButton")));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HeroTabTest, StatusWordByWeaponFlags) {
    HeroTab& tab = OpenPanel();
    // Covers all eight flag combinations. All three together give All in the bleed colour. Of the
    // pairs, poison with bleed shows Bleed, poison with wither shows Poison, and bleed with wither
    // shows None.
    const struct {
        bool posion, bleed, wither;
        const char* text;
        Color HeroTab::*color;
    } cases[] = {
        {true, false, false, "Poison", &HeroTab::poisonText},  {false, true, false, "Bleed", &HeroTab::bleedText},
        {false, false, true, "Wither", &HeroTab::witherText},  {true, true, true, "All", &HeroTab::bleedText},
        {false, false, false, "None", &HeroTab::standardText}, {true, true, false, "Bleed", &HeroTab::bleedText},
        {true, false, true, "Poison", &HeroTab::poisonText},   {false, true, true, "None", &HeroTab::standardText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A loose weapon is enough, since StatusOf is given the weapon directly and no hero has to
        // carry it.
        WeaponData w;
        w.posion = c.posion;
        w.bleed = c.bleed;
        w.wither = c.wither;
        const HeroTab::Status s = tab.StatusOf(w);
        EXPECT_STREQ(s.text, c.text);
        EXPECT_EQ(s.color, tab.*c.color);
    }
}

TEST_F(HeroTabTest, CarriedWeaponsShowTheirAttackAndEffectAndOutfitsTheirStats) {
    NewGameOnDisk();
    WeaponData* dragon = FirstWeapon(CharacterType::Archer, true, true, true);
    WeaponData* venom = FirstWeapon(CharacterType::Warrior, true, false, false);
    ASSERT_TRUE(dragon && venom);
    dragon->unlocked = venom->unlocked = true;
    // Unlocked before the axeman wears it, because the labels for an outfit that is not owned are
    // left as they were.
    GameManager::outfitData.o7.unlocked = true;  // Cardinal Armor: defence 20, shield 7
    // Equipment is recorded by pathName, not by the display name.
    GameManager::characterData.archer.weapon = dragon->pathName;
    GameManager::characterData.warrior.weapon = venom->pathName;
    GameManager::characterData.axeman.outfit = GameManager::outfitData.o7.pathName;
    GameManager::SaveWeaponData();
    GameManager::SaveOutfitData();
    GameManager::SaveCharacterData();

    // Opened only after the records are edited and saved, so the panel's first fill already shows
    // the new equipment.
    HeroTab& tab = OpenPanel();
    EXPECT_EQ(dragon->name, "Gold Dragon");
    EXPECT_EQ(TextOf(tab.archerStatus), "All");
    EXPECT_EQ(tab.archerStatus->color, tab.bleedText);
    EXPECT_EQ(TextOf(tab.archerAttack), std::to_string(dragon->attack));
    EXPECT_EQ(TextOf(tab.warriorStatus), "Poison");
    EXPECT_EQ(tab.warriorStatus->color, tab.poisonText);
    EXPECT_EQ(TextOf(tab.warriorAttack), std::to_string(venom->attack));
    EXPECT_EQ(TextOf(tab.axemanDefence), "20");
    EXPECT_EQ(TextOf(tab.axemanSheild), "7");
}

TEST_F(HeroTabTest, AnUnownedOutfitKeepsOnlyThatHerosOutfitLabels) {
    HeroTab& tab = OpenPanel();
    // A marker that UpdateText would never write, so a label still reading it was skipped and one
    // reading 0 was refreshed.
    tab.archerDefence->text = "old";
    tab.archerSheild->text = "old";
    tab.archerAttack->text = "old";
    tab.warriorAttack->text = "old";
    tab.archerManager->currentOutfit = "NotOwned";  // a record naming an outfit the player lost
    tab.UpdateText();
    EXPECT_EQ(TextOf(tab.archerDefence), "old");
    EXPECT_EQ(TextOf(tab.archerSheild), "old");
    EXPECT_EQ(TextOf(tab.archerAttack), "0");  // the weapon still refreshes
    EXPECT_EQ(TextOf(tab.warriorAttack), "0");  // and so do the heroes after it
    // An outfit missing from the owned list gets index -1. The log holds it once because the first
    // fill, before the outfit was changed, found a valid index.
    EXPECT_EQ(log().Count("Archer Outfit Index = -1"), 1);
}

TEST_F(HeroTabTest, OneLivePanelAcrossScenesWithItsFiguresRegisteredOnce) {
    OpenPanel();
    HeroTab* first = HeroTab::instance.get();
    // Two round trips load the menu again, and any further panel that comes with it must give way
    // to the first.
    for (int visit = 0; visit < 2; ++visit) {
        engine().LoadSceneNow("scn_select_level");
        RunFrames(2);
        EnterMenu();
    }
    EXPECT_EQ(HeroTab::instance.get(), first);
    int roots = 0;
    // Objects already marked for destruction are left out, since they can still be listed among
    // the roots.
    for (const auto& r : engine().roots()) roots += r->name == "HeroTab" && !r->destroyPending() ? 1 : 0;
    EXPECT_EQ(roots, 1);
    int registered = 0;
    // Counts the entries that are one of the first panel's three figures. Three matches mean one
    // entry for each, and registering them again on every visit would push the count higher.
    for (const auto& f : Inventory().allCharacters)
        for (const Ref<CharacterInEditor>* m : {&first->warriorManager, &first->archerManager, &first->axemanManager})
            registered += f == *m ? 1 : 0;
    EXPECT_EQ(registered, 3);
    // The menu of this visit reaches the live panel.
    CustomizeCharacter& cc = *CustomizeCharacter::instance;
    // The menu's own object must point to the surviving panel and its figures, not to those of a
    // copy that was removed.
    EXPECT_EQ(cc.heroPanel.get(), first->gameObject()->FindChild("HeroStatsPanel"));
    EXPECT_EQ(cc.archerManager, first->archerManager);
}

}  // namespace
}  // namespace lumora::test
