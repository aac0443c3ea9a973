// Hero customization in the real menu scene: hero selection from the saved record, hair, colour,
// outfit and weapon paging with wrap-around, the rule that two heroes never wear one outfit,
// saving into the record and every registered figure, and leaving without saving.
#include <gtest/gtest.h>

#include "heroes/CutsomCharacter.h"
#include "heroes/CustomizeFixture.h"

namespace lumora::test {
namespace {

// Drives the menu's customization controller through selecting, paging, saving and leaving, and
// compares its labels and figure sprites with the record in memory and the bytes on disk. Apart
// from the paging arithmetic, which needs no scene, each test enters the menu first and then
// selects a hero, because that choice sets the figure and the positions that paging and saving
// work on. Previews change what is drawn, while the worn outfit or weapon and the record must stay
// as they were until a save. The tests share GameManager's static records and the inventory lists,
// so edits to those come before the selection that reads them.
class CustomizeTest : public CustomizeFixture {};

// A position equal to the list size is valid input, so neither direction can be plain modulo
// arithmetic. From position 5 of 5, Next must give 0, while (5 + 1) % 5 would give 1. From the
// same position Prev is a simple step down to 4. The empty list must return before any division or
// wrap, since there is no last entry to go to.
TEST(CustomizePagingTest, NextAndPrevWrapAtBothEnds) {
    const struct {
        int position, n, next, prev;
    } cases[] = {
        {0, 1, 0, 0},    // one entry: both buttons stay on it
        {0, 5, 1, 4},    // Prev from the first goes to the last
        {4, 5, 0, 3},    // Next from the last goes to the first
        {2, 5, 3, 1},
        {5, 5, 0, 4},    // one past the end (after buying the last entry): Next to the first, Prev to the last
        {0, 0, 0, 0},    // an empty list keeps the position
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.n);
        EXPECT_EQ(CustomizeCharacter::NextIndex(c.position, c.n), c.next);
        EXPECT_EQ(CustomizeCharacter::PrevIndex(c.position, c.n), c.prev);
    }
}

// The last row passes 7, which is no hero's number, and expects the same result as 2: a number
// above the known ones ends on the axeman.
TEST_F(CustomizeTest, SelectingAHeroShowsItsSavedLookAndStats) {
    CustomizeCharacter& cc = EnterMenu();
    const struct {
        int hero;
        const char* title;
        // A pointer to member lets a row name its figure before any controller exists, and lets
        // the loop below compare figures by member.
        Ref<GameObject> CustomizeCharacter::*figure;
        const char* outfit;
        const char* weapon;
        const char* weaponName;
    } cases[] = {{0, "Warrior", &CustomizeCharacter::warriorGO, "Rags1", "Warrior/RustySword", "Rusty Sword"},
                 {1, "Archer", &CustomizeCharacter::archerGO, "Rags2", "Archer/FamilyBow", "Family Bow"},
                 {2, "Axeman", &CustomizeCharacter::axemanGO, "Rags3", "Axeman/WoodcutterAxe", "Woodcutter Axe"},
                 {7, "Axeman", &CustomizeCharacter::axemanGO, "Rags3", "Axeman/WoodcutterAxe", "Woodcutter Axe"}};
    // The heroes are selected one after another without going back, so each pass also checks that
    // the previous hero's figure was hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        // Cleared on every pass so that the log checks at the end see this selection's messages
        // and not those of earlier heroes.
        log().Clear();
        cc.SelectCharacter(c.hero);
        EXPECT_TRUE(Shown(cc.customizePanel));
        EXPECT_TRUE(Shown(cc.customizeChildPanel));
        EXPECT_FALSE(Shown(cc.heroPanel));
        for (auto f : {&CustomizeCharacter::warriorGO, &CustomizeCharacter::archerGO, &CustomizeCharacter::axemanGO})
            EXPECT_EQ(Shown(cc.*f), f == c.figure);
        ASSERT_TRUE(cc.characterManager);
        // The controller must work on the component of the very figure on show, since paging and
        // saving go through this pointer.
        EXPECT_EQ(cc.characterManager.get(), FigureOf(cc.*c.figure));
        EXPECT_EQ(TextOf(cc.characterTypeText), c.title);
        EXPECT_EQ(cc.characterManager->currentOutfit, c.outfit);
        EXPECT_EQ(cc.characterManager->currentWeapon, c.weapon);
        EXPECT_EQ(TextOf(cc.weaponNameText), c.weaponName);
        EXPECT_EQ(TextOf(cc.customAttack), "0");
        EXPECT_EQ(TextOf(cc.customStatus), "None");
        EXPECT_EQ(cc.customStatus->color, cc.standardText);
        EXPECT_EQ(TextOf(cc.customDefence), "0");
        EXPECT_EQ(TextOf(cc.customSheild), "0");
        // The selected outfit is a position in the owned list, not an id, so it has to be looked
        // up there to learn which outfit is shown.
        const OutfitData& shown = *Inventory().listUnlockedOutfits[static_cast<size_t>(cc.selectedOutfit())];
        EXPECT_EQ(shown.pathName, c.outfit);
        EXPECT_EQ(TextOf(cc.outfitNameText), shown.name);
        // The saved record is found through the figure's own type, so hero 7 is compared with the
        // axeman's record like hero 2.
        const CharacterData& record = *CharacterInEditor::RecordOf(cc.characterManager->characterType);
        EXPECT_EQ(cc.selectedHair(), record.hair);
        EXPECT_EQ(cc.selectedHairColor(), record.hairColor);
        // The expected value is itself a condition: the warrior's line must appear for hero 0 and
        // must be absent for the others.
        EXPECT_EQ(log().Contains("Current Weapon ID = 0 || Rusty Sword"), c.hero == 0);
        EXPECT_EQ(log().Count("Family Bow"), c.hero == 1 ? 1 : 0);
    }
}

TEST_F(CustomizeTest, HairAndColourWrapBothWays) {
    CustomizeCharacter& cc = EnterMenu();
    // Set before the selection, which takes its starting positions from the record. Starting at 0
    // makes the first Prev a wrap instead of a plain step.
    GameManager::characterData.warrior.hair = 0;
    GameManager::characterData.warrior.hairColor = 0;
    cc.SelectCharacter(0);
    const auto& styles = Inventory().characterHair;
    const auto& colours = Inventory().characterHairColor;
    const int lastStyle = static_cast<int>(styles.size()) - 1, lastColour = static_cast<int>(colours.size()) - 1;
    // One reference serves the whole test because paging redraws the same image; selecting another
    // hero would move the controller to another figure.
    Image& hair = *cc.characterManager->hair;

    cc.PrevHairStyle();
    EXPECT_EQ(cc.selectedHair(), lastStyle);
    EXPECT_EQ(hair.sprite, styles.back());
    cc.NextHairStyle();
    EXPECT_EQ(cc.selectedHair(), 0);
    EXPECT_EQ(hair.sprite, styles.front());
    // A step without a wrap, from 0 to 1, so that a Next that always returned to the first style
    // would fail.
    cc.NextHairStyle();
    EXPECT_EQ(cc.selectedHair(), 1);

    // Colour has its own position: it still starts at 0 here although the style has moved to 1, so
    // this Prev wraps to the last colour.
    cc.PrevHairColor();
    EXPECT_EQ(cc.selectedHairColor(), lastColour);
    EXPECT_EQ(hair.color, colours.back());
    cc.NextHairColour();
    EXPECT_EQ(cc.selectedHairColor(), 0);
    EXPECT_EQ(hair.color, colours.front());
}

TEST_F(CustomizeTest, OutfitAndWeaponPagingWrapOverTheOwnedLists) {
    CustomizeCharacter& cc = EnterMenu();
    cc.SelectCharacter(0);
    const auto& outfits = Inventory().listUnlockedOutfits;
    // Position 4 below is the last entry only with exactly five owned outfits. The assertion also
    // stops the test before a shorter list is indexed at 4.
    ASSERT_EQ(outfits.size(), 5u);
    cc.ChangePrevOutfit();
    EXPECT_EQ(cc.selectedOutfit(), 4);
    EXPECT_EQ(TextOf(cc.outfitNameText), outfits[4]->name);
    EXPECT_EQ(cc.characterManager->torso2->sprite, (Sprite{"ArmourSets/" + outfits[4]->pathName, 11}));
    // The preview leaves the figure's worn outfit alone.
    EXPECT_EQ(cc.characterManager->currentOutfit, "Rags1");
    // From 4 of 5, Next wraps to 0, the opposite edge from the Prev above.
    cc.ChangeNextOutfit();
    EXPECT_EQ(cc.selectedOutfit(), 0);

    // One owned weapon: both buttons stay on it and redraw it.
    ASSERT_EQ(Inventory().listUnlockedWarriorWeapons.size(), 1u);
    // With a single entry, Next and Prev both give position 0 by wrapping, and the weapon must
    // still be drawn and named afterwards.
    cc.ChangeNextWeapon();
    EXPECT_EQ(cc.selectedWeapon(), 0);
    cc.ChangePrevWeapon();
    EXPECT_EQ(cc.selectedWeapon(), 0);
    EXPECT_EQ(cc.characterManager->meleeWeapon->sprite, (Sprite{"Weapons/Warrior/RustySword", 0}));
    EXPECT_EQ(TextOf(cc.weaponNameText), "Rusty Sword");
}

TEST_F(CustomizeTest, AnOutfitWornByAnotherHeroCannotBeSaved) {
    CustomizeCharacter& cc = EnterMenu();
    cc.SelectCharacter(0);
    // The file's bytes and a copy of the record are taken before any refused save, so that even a
    // rewrite of the file would show up.
    const std::string before = FileBytes("characters");
    const CharacterData warrior = GameManager::characterData.warrior;
    // Owned outfits in price order: Rags1 (the warrior's), Rags2 (the archer's), Rags3 (the
    // axeman's), then two that nobody wears.
    const struct {
        // Null stands for an outfit nobody wears, where no particular path is expected.
        const char* worn;
        bool unavailable;
    } steps[] = {{"Rags2", true}, {"Rags3", true}, {nullptr, false}};
    // The steps build on each other: starting from position 0, the three passes stand on positions
    // 1, 2 and 3.
    for (const auto& s : steps) {
        cc.ChangeNextOutfit();
        const OutfitData& shown = *Inventory().listUnlockedOutfits[static_cast<size_t>(cc.selectedOutfit())];
        SCOPED_TRACE(shown.pathName);
        if (s.worn) {
            EXPECT_EQ(shown.pathName, s.worn);
        }
        EXPECT_EQ(TextOf(cc.saveButtonText), s.unavailable ? "Outfit Unavailable" : "Save");
        EXPECT_EQ(cc.saveButton->interactable, !s.unavailable);
        if (s.unavailable) {
            // Neither the disabled button nor a direct call saves it.
            Tap(cc.saveButton->gameObject());
            cc.SaveCustomization();
            EXPECT_EQ(GameManager::characterData.warrior, warrior);
            EXPECT_EQ(FileBytes("characters"), before);
            // A save that goes through closes the panel, so a panel still open shows that the
            // direct call was refused as a whole.
            EXPECT_TRUE(Shown(cc.customizePanel));
        }
    }
    // The warrior's own outfit is never taken by another hero: back on it, Save again.
    cc.ChangePrevOutfit();
    // Three steps back in all, from 3 over 2 and 1 to 0. The way passes both taken outfits again,
    // so the button has to recover from being disabled.
    cc.ChangePrevOutfit();
    cc.ChangePrevOutfit();
    EXPECT_EQ(cc.selectedOutfit(), 0);
    EXPECT_EQ(TextOf(cc.saveButtonText), "Save");
    EXPECT_TRUE(cc.saveButton->interactable);
}

// Leaving while the button is disabled must not carry that state to the next hero. Selecting has
// to work out the button again for the new hero's own outfit.
TEST_F(CustomizeTest, SelectingAnotherHeroAfterAnUnavailableOutfitCanSaveAgain) {
    CustomizeCharacter& cc = EnterMenu();
    cc.SelectCharacter(0);
    cc.ChangeNextOutfit();  // the archer's outfit
    ASSERT_FALSE(cc.saveButton->interactable);
    cc.Back();
    cc.SelectCharacter(1);  // the archer, on its own outfit
    EXPECT_EQ(TextOf(cc.saveButtonText), "Save");
    EXPECT_TRUE(cc.saveButton->interactable);
    cc.NextHairStyle();
    const int hair = cc.selectedHair();
    // The result of the tap is not checked here; the hair style arriving in the record shows that
    // it worked.
    Tap(cc.saveButton->gameObject());
    EXPECT_EQ(GameManager::characterData.archer.hair, hair);
}

TEST_F(CustomizeTest, BackDiscardsPreviewsAndLeavesTheRecordAndFileAlone) {
    CustomizeCharacter& cc = EnterMenu();
    cc.SelectCharacter(0);
    // A copy, not a reference, so that a change to the live record would be noticed in the
    // comparison below.
    const CharacterData saved = GameManager::characterData.warrior;
    const std::string before = FileBytes("characters");
    cc.NextHairStyle();
    cc.NextHairColour();
    cc.ChangePrevOutfit();
    // Makes sure the preview really changed the figure; otherwise the later check that the old
    // outfit is back would pass without proving anything.
    ASSERT_NE(cc.characterManager->torso2->sprite, (Sprite{"ArmourSets/Rags1", 11}));
    ASSERT_TRUE(Tap(cc.customizeChildPanel->Find("CloseButton")));
    EXPECT_FALSE(Shown(cc.customizePanel));
    EXPECT_TRUE(Shown(cc.heroPanel));
    // Leaving clears the controller's figure, so it may not be used again until the next selection
    // sets it.
    EXPECT_FALSE(cc.characterManager);
    EXPECT_FALSE(Shown(cc.warriorGO));
    EXPECT_EQ(GameManager::characterData.warrior, saved);
    EXPECT_EQ(FileBytes("characters"), before);

    // Selecting the same hero again must redraw the figure from the record, since the discarded
    // preview was drawn on that same figure.
    cc.SelectCharacter(0);
    CharacterInEditor& w = *cc.characterManager;
    EXPECT_EQ(w.torso2->sprite, (Sprite{"ArmourSets/Rags1", 11}));
    EXPECT_EQ(w.hair->sprite, Inventory().characterHair[static_cast<size_t>(saved.hair)]);
    EXPECT_EQ(w.hair->color, Inventory().characterHairColor[static_cast<size_t>(saved.hairColor)]);
    EXPECT_EQ(cc.selectedOutfit(), 0);
    EXPECT_EQ(cc.selectedHair(), saved.hair);
}

TEST_F(CustomizeTest, SaveWritesTheRecordRedrawsEveryFigureOfTheHeroAndRefreshesTheStats) {
    CustomizeCharacter& cc = EnterMenu();
    cc.SelectCharacter(0);
    cc.ChangePrevOutfit();  // the last free outfit, worn by nobody
    cc.NextHairStyle();
    cc.PrevHairColor();
    // The choices are noted before the save, because the panel closes with it and the checks below
    // compare record, file and figures with them.
    const std::string outfit = Inventory().listUnlockedOutfits.back()->pathName;
    const int hair = cc.selectedHair(), colour = cc.selectedHairColor();
    ASSERT_TRUE(cc.saveButton->interactable);
    ASSERT_TRUE(Tap(cc.saveButton->gameObject()));

    EXPECT_EQ(GameManager::characterData.warrior.outfit, outfit);
    EXPECT_EQ(GameManager::characterData.warrior.hair, hair);
    EXPECT_EQ(GameManager::characterData.warrior.hairColor, colour);
    // The slot holds all heroes together, so the file is read back to check both that the
    // warrior's new look arrived and that the archer's entry still matches memory.
    const Characters disk = OnDisk<Characters>(GameManager::kCharacterSlot);
    EXPECT_EQ(disk.warrior, GameManager::characterData.warrior);
    EXPECT_EQ(disk.archer, GameManager::characterData.archer);

    // Saving returns to the stats panel.
    EXPECT_FALSE(Shown(cc.customizePanel));
    EXPECT_TRUE(Shown(cc.heroPanel));
    // Counted so that the loop cannot pass merely because no warrior was registered.
    int warriors = 0;
    for (const auto& ref : Inventory().allCharacters) {
        ASSERT_TRUE(ref);
        // Figures of other heroes are in the same list, and a save must not dress them in the
        // warrior's outfit.
        if (ref->characterType != CharacterType::Warrior) {
            EXPECT_NE(ref->currentOutfit, outfit);
            continue;
        }
        ++warriors;
        EXPECT_EQ(ref->currentOutfit, outfit);
        EXPECT_EQ(ref->torso2->sprite, (Sprite{"ArmourSets/" + outfit, 11}));
        EXPECT_EQ(ref->hair->sprite, Inventory().characterHair[static_cast<size_t>(hair)]);
        EXPECT_EQ(ref->hair->color, Inventory().characterHairColor[static_cast<size_t>(colour)]);
    }
    EXPECT_EQ(warriors, 2);  // the menu's party and the stats panel
}

TEST_F(CustomizeTest, AWeaponWithAllThreeEffectsReadsPoisonOnSelectionAndAllAfterPaging) {
    // The sword is unlocked and worn in the records, and both are saved, before the menu is
    // entered, so that the menu opens with two owned warrior weapons.
    NewGameOnDisk();
    // The entries are pointers into the catalog, so setting the flag here changes the record that
    // is saved below.
    for (WeaponData* w : GameManager::weaponData.Entries())
        if (w->pathName == "Warrior/MagicSword") w->unlocked = true;
    GameManager::characterData.warrior.weapon = "Warrior/MagicSword";
    GameManager::SaveWeaponData();
    GameManager::SaveCharacterData();

    CustomizeCharacter& cc = EnterMenu();
    cc.SelectCharacter(0);
    ASSERT_EQ(Inventory().listUnlockedWarriorWeapons.size(), 2u);
    EXPECT_EQ(cc.selectedWeapon(), 1);  // after the free sword
    EXPECT_EQ(TextOf(cc.weaponNameText), "Magic Sword");
    EXPECT_EQ(TextOf(cc.customAttack), "100");
    EXPECT_EQ(TextOf(cc.customStatus), "Poison");
    EXPECT_EQ(cc.customStatus->color, cc.poisonText);
    // Wraps from position 1 to 0, the free sword. That is a preview only, so the worn weapon
    // checked below is still the magic sword.
    cc.ChangeNextWeapon();
    EXPECT_EQ(TextOf(cc.customStatus), "None");
    EXPECT_EQ(cc.characterManager->meleeWeapon->sprite, (Sprite{"Weapons/Warrior/RustySword", 0}));
    EXPECT_EQ(cc.characterManager->currentWeapon, "Warrior/MagicSword");
    // Back on the same sword, now reached by paging instead of selection. The two ways word three
    // effects differently, and the colour goes from the poison colour to the standard one.
    cc.ChangeNextWeapon();
    EXPECT_EQ(TextOf(cc.customStatus), "All");
    EXPECT_EQ(cc.customStatus->color, cc.standardText);
    EXPECT_EQ(TextOf(cc.customAttack), "100");
}

TEST_F(CustomizeTest, HeroTabsHighlightTheChosenPortrait) {
    EnterMenu();
    GameObject* controller = engine().Find("CustomizeCharacter");
    ASSERT_NE(controller, nullptr);
    CutsomCharacter& portraits = *controller->GetComponent<CutsomCharacter>();
    CustomizeCharacter& cc = *CustomizeCharacter::instance;
    // Before the first frame the warrior is chosen.
    EXPECT_EQ(portraits.selected(), 1);
    EXPECT_EQ(portraits.warriorBG->sprite, portraits.backgroundSelected);
    cc.SelectCharacter(0);
    // One tap has to reach both components: the portraits for the highlight and the controller for
    // the figure and title.
    ASSERT_TRUE(Tap(cc.customizeChildPanel->Find("ArcherTab")));
    EXPECT_EQ(portraits.selected(), 2);
    EXPECT_EQ(portraits.archerBG->sprite, portraits.backgroundSelected);
    EXPECT_EQ(portraits.warriorBG->sprite, portraits.backgroundUnselected);
    EXPECT_EQ(portraits.mageBG->sprite, portraits.backgroundUnselected);
    EXPECT_TRUE(Shown(cc.archerGO));
    EXPECT_FALSE(Shown(cc.warriorGO));
    EXPECT_EQ(TextOf(cc.characterTypeText), "Archer");

    // The stats panel's customize buttons highlight their hero too.
    cc.Back();
    ASSERT_TRUE(Tap(HeroTab::instance->gameObject()->Find("HeroStatsPanel/AxemanRow/CustomizeHeroButton")));
    // The axeman is portrait 3, and his background is the member called mageBG.
    EXPECT_EQ(portraits.selected(), 3);
    EXPECT_EQ(portraits.mageBG->sprite, portraits.backgroundSelected);
    EXPECT_EQ(TextOf(cc.characterTypeText), "Axeman");

    log().Clear();
    // 4 is beyond the last portrait. The message must then be logged exactly twice, every figure
    // hidden and every portrait unmarked, so no earlier choice remains visible.
    portraits.SelectCharacter(4);
    EXPECT_EQ(log().Count("Nothing Selected"), 2);
    EXPECT_FALSE(Shown(cc.warriorGO) || Shown(cc.archerGO) || Shown(cc.axemanGO));
    for (const Ref<Image>* bg : {&portraits.warriorBG, &portraits.archerBG, &portraits.mageBG})
        EXPECT_EQ((*bg)->sprite, portraits.backgroundUnselected);
}

}  // namespace
}  // namespace lumora::test
