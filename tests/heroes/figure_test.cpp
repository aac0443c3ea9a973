// The hero figure in the real play scene and on a bare engine: dressed from the hero record,
// previews that leave the record's names alone, the first-frame step, and the combatant's
// weapon lookup whatever order the first-frame steps run in.
#include <gtest/gtest.h>

#include "combat/Character.h"
#include "heroes/CharacterInEditor.h"
#include "heroes/CharacterInEditorFigure.h"
#include "heroes/CharacterInEditorPart.h"
#include "platform/io/Resources.h"
#include "heroes/CharacterManagerMaster.h"
#include "support/EngineFixture.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// Drives the play scene's own heroes. Each test starts a level first, because the hero references
// taken from gc() are what Figure works on.
class FigureTest : public PlaySceneFixture {
protected:
    // A hero reference points at the Character component, and the figure is a second component on
    // the same game object. The lookup result is dereferenced unchecked, so a hero passed here
    // must carry a CharacterInEditor.
    CharacterInEditor& Figure(const Ref<Character>& hero) { return *hero->gameObject()->GetComponent<CharacterInEditor>(); }
};

TEST_F(FigureTest, NewGameWarriorWearsTheFreeSetAndSword) {
    ASSERT_TRUE(StartLevel(2));
    CharacterInEditor& w = Figure(gc().warrior);
    EXPECT_EQ(w.characterType, CharacterType::Warrior);
    EXPECT_EQ(w.currentOutfit, "Rags1");
    EXPECT_EQ(w.currentWeapon, "Warrior/RustySword");
    // A Sprite is a sheet path plus an index into that sheet. The path is the weapon name with
    // "Weapons/" in front, so "Warrior/RustySword" becomes "Weapons/Warrior/RustySword", and a
    // melee weapon is sprite 0.
    EXPECT_EQ(w.meleeWeapon->sprite, (Sprite{"Weapons/Warrior/RustySword", 0}));
    // The shown part is checked with activeInHierarchy, which also needs its parents active. The
    // hidden forearm is checked by its own flag, so being under a hidden parent would not be
    // enough.
    EXPECT_TRUE(w.meleeWeaponGO->activeInHierarchy());
    EXPECT_FALSE(w.bowForearm->activeSelf());
    EXPECT_EQ(w.animator->GetInteger("WeaponType"), 0);
    EXPECT_GE(w.animator->TriggerCount("Ready"), 1);
    // Twelve sprites dress the seventeen images in the table below, because some images share one:
    // fingerL2 and fingerL3 both take index 2, and both shins take index 9.
    ASSERT_EQ(w.outfitParts.size(), 12u);
    // Every body part from its sheet index; fingerR2 keeps the sprite it was built with.
    const std::pair<Ref<Image> CharacterInEditor::*, int> table[] = {
        {&CharacterInEditor::armL2, 0},     {&CharacterInEditor::armR2, 1},     {&CharacterInEditor::fingerL2, 2},
        {&CharacterInEditor::fingerL3, 2},  {&CharacterInEditor::forearmL2, 3}, {&CharacterInEditor::forearmL3, 3},
        {&CharacterInEditor::forearmR2, 4}, {&CharacterInEditor::handL2, 5},    {&CharacterInEditor::handL3, 5},
        {&CharacterInEditor::handR2, 6},    {&CharacterInEditor::legL2, 7},     {&CharacterInEditor::legR2, 7},
        {&CharacterInEditor::pelvis2, 8},   {&CharacterInEditor::shinL2, 9},    {&CharacterInEditor::shinR2, 9},
        {&CharacterInEditor::sleeveR2, 10}, {&CharacterInEditor::torso2, 11},
    };
    // The table holds pointers to members, so w.*part picks the image out of this figure. A body
    // part must not be a raycast target, or it would take taps meant for something behind it.
    for (const auto& [part, index] : table) {
        EXPECT_EQ((w.*part)->sprite, (Sprite{"ArmourSets/Rags1", index})) << index;
        EXPECT_FALSE((w.*part)->raycastTarget);
    }
    // The record stores hair and hair colour as indices, which are looked up in the inventory's
    // two lists. The casts to size_t would turn a negative index into a huge one.
    const CharacterData& record = GameManager::characterData.warrior;
    const CharacterManagerMaster& inventory = *CharacterManagerMaster::instance;
    EXPECT_EQ(w.hair->sprite, inventory.characterHair[static_cast<size_t>(record.hair)]);
    EXPECT_EQ(w.hair->color, inventory.characterHairColor[static_cast<size_t>(record.hairColor)]);
}

TEST_F(FigureTest, ArcherHoldsTheBowFromLimbAndRiserSprites) {
    ASSERT_TRUE(StartLevel(2));
    CharacterInEditor& a = Figure(gc().archer);
    EXPECT_EQ(a.currentWeapon, "Archer/FamilyBow");
    EXPECT_EQ(a.currentOutfit, "Rags2");
    // Both limbs draw the same sprite, index 1 of the bow's sheet, and the riser draws index 2.
    // Swapping these indices would still give a picture, but the wrong one for the part.
    EXPECT_EQ(a.bowLimb1->sprite, (Sprite{"Weapons/Archer/FamilyBow", 1}));
    EXPECT_EQ(a.bowLimb2->sprite, (Sprite{"Weapons/Archer/FamilyBow", 1}));
    EXPECT_EQ(a.bowRiser->sprite, (Sprite{"Weapons/Archer/FamilyBow", 2}));
    EXPECT_EQ(a.bowParts.size(), 3u);
    // The animator value differs by weapon: 3 for the bow here, 0 for the warrior's sword and for
    // the axe further down.
    EXPECT_EQ(a.animator->GetInteger("WeaponType"), 3);
    EXPECT_TRUE(a.bowForearm->activeInHierarchy());
    EXPECT_FALSE(a.meleeWeaponGO->activeSelf());
    EXPECT_FALSE(a.meleeForearm->activeSelf());
    // The lower limb is the upper one mirrored about the riser.
    EXPECT_LT(a.bowLimb2->gameObject()->transform.localScale.y, 0.0f);
    // World y grows upwards, so the first limb has to end up above the second one.
    EXPECT_GT(a.bowLimb1->gameObject()->WorldPosition().y, a.bowLimb2->gameObject()->WorldPosition().y);

    // The hero of kind Mage carries an axe: its weapon names start with "Axeman/", and it uses the
    // melee image and the same WeaponType as the warrior.
    CharacterInEditor& x = Figure(gc().mage);
    EXPECT_EQ(x.currentWeapon, "Axeman/WoodcutterAxe");
    EXPECT_EQ(x.meleeWeapon->sprite, (Sprite{"Weapons/Axeman/WoodcutterAxe", 0}));
    EXPECT_EQ(x.torso2->sprite, (Sprite{"ArmourSets/Rags3", 11}));
    EXPECT_EQ(x.animator->GetInteger("WeaponType"), 0);
}

// Each hero holds the weapon clear of the face (it used to cross it): the line from the grip
// to the tip of a sword or axe, and from the bow's grip to the tip of its upper limb, stays out
// of the middle of the head, for every hero kind in the battle's own figures.
TEST_F(FigureTest, NoHeroHoldsItsWeaponAcrossItsFace) {
    ASSERT_TRUE(StartLevel(2));
    for (const Ref<Character>* hero : {&gc().warrior, &gc().archer, &gc().mage}) {
        CharacterInEditor& f = Figure(*hero);
        SCOPED_TRACE(f.gameObject()->name);
        // The head's middle, in figure units (a part's object sits at its sprite's centre).
        GameObject* head = f.gameObject()->Find("Rig/head");
        ASSERT_NE(head, nullptr);
        const Vec3 hc = head->transform.localPosition;
        const Vec2 hs = head->transform.size;
        const float left = hc.x - hs.x * 0.42f, right = hc.x + hs.x * 0.42f;
        const float bottom = hc.y - hs.y * 0.42f, top = hc.y + hs.y * 0.42f;
        // The far end of a part from its joint: through the sprite's centre, as far again as the
        // pivot lies from the end.
        const bool archer = f.characterType == CharacterType::Archer;
        const Image* weapon = archer ? f.bowLimb1.get() : f.meleeWeapon.get();
        ASSERT_NE(weapon, nullptr);
        const CharacterInEditorPart* part = weapon->gameObject()->GetComponent<CharacterInEditorPart>();
        const SpriteSheet* sheet = engine().resources()->LoadSheet(weapon->sprite.sheet);
        ASSERT_NE(sheet, nullptr);
        const float pivotY = sheet->sprites.at(static_cast<size_t>(weapon->sprite.index)).pivotY;
        const Vec3 c = weapon->gameObject()->transform.localPosition;
        const float reach = pivotY / (pivotY - 0.5f);
        for (int k = 0; k <= 40; ++k) {
            const float t = reach * static_cast<float>(k) / 40.0f;
            const float x = part->joint.x + (c.x - part->joint.x) * t, y = part->joint.y + (c.y - part->joint.y) * t;
            const bool inFace = x > left && x < right && y > bottom && y < top;
            EXPECT_FALSE(inFace) << "at " << x << "," << y;
            if (inFace) break;
        }
    }
}

TEST_F(FigureTest, PreviewsChangeSpritesOnlyAndOnShowDiscardsThem) {
    ASSERT_TRUE(StartLevel(2));
    // One melee hero and one bow hero are run, because a weapon preview writes to different images
    // for the two: meleeWeapon for the warrior, the bow parts for the archer.
    for (const Ref<Character>* hero : {&gc().warrior, &gc().archer}) {
        CharacterInEditor& f = Figure(*hero);
        // These are copies, not references. A reference would follow a preview that wrongly
        // changed the name, and the comparison below would then pass.
        const std::string outfit = f.currentOutfit, weapon = f.currentWeapon;
        const bool archer = f.characterType == CharacterType::Archer;
        const std::string other = archer ? "Archer/GoldDragon" : "Warrior/Katana";
        f.ChangeOutfit("KnightArmor");
        f.UpdateWeapon(other);
        f.ChangeHair(5);
        EXPECT_EQ(f.torso2->sprite, (Sprite{"ArmourSets/KnightArmor", 11}));
        if (archer) {
            EXPECT_EQ(f.bowRiser->sprite, (Sprite{"Weapons/" + other, 2}));
            EXPECT_FALSE(f.meleeWeaponGO->activeSelf()) << "a preview does not change which parts show";
        } else {
            EXPECT_EQ(f.meleeWeapon->sprite, (Sprite{"Weapons/" + other, 0}));
        }
        // The names must survive the preview, since they say what the hero really wears. For the
        // warrior the torso goes from Rags1 to KnightArmor and, after OnShow, back to Rags1, while
        // currentOutfit stays Rags1 throughout.
        EXPECT_EQ(f.currentOutfit, outfit);
        EXPECT_EQ(f.currentWeapon, weapon);
        f.OnShow();
        EXPECT_EQ(f.torso2->sprite, (Sprite{"ArmourSets/" + outfit, 11}));
        if (archer)
            EXPECT_EQ(f.bowRiser->sprite, (Sprite{"Weapons/" + weapon, 2}));
        else
            EXPECT_EQ(f.meleeWeapon->sprite, (Sprite{"Weapons/" + weapon, 0}));
    }
}

TEST_F(FigureTest, ASavedCustomizationRedrawsThroughSetWeaponAndGetOutfit) {
    ASSERT_TRUE(StartLevel(2));
    CharacterInEditor& w = Figure(gc().warrior);
    // The record is written before the two redraw calls, which take their names from it. Unlike
    // the previews, they change currentOutfit and currentWeapon together with the sprites.
    GameManager::characterData.warrior.outfit = "LeatherJacket";
    GameManager::characterData.warrior.weapon = "Warrior/Katana";
    w.SetWeapon();
    w.UpdateNewOutfit();
    EXPECT_EQ(w.currentOutfit, "LeatherJacket");
    EXPECT_EQ(w.currentWeapon, "Warrior/Katana");
    EXPECT_EQ(w.armL2->sprite, (Sprite{"ArmourSets/LeatherJacket", 0}));
    EXPECT_EQ(w.meleeWeapon->sprite, (Sprite{"Weapons/Warrior/Katana", 0}));
}

TEST_F(FigureTest, CombatantFindsTheFiguresWeaponEvenWhenItsFirstFrameStepRunsFirst) {
    ASSERT_TRUE(StartLevel(2));
    // A hero object whose combatant was added before its figure: the engine starts it first.
    GameObject* o = engine().CreateObject("LateArcher");
    // The object is put together inside one batch, so both components, the hero kind and the
    // shared animator are in place when the batch ends.
    engine().BeginBatch();
    Animator* anim = o->AddComponent<Animator>();
    Character* c = o->AddComponent<Character>();
    c->isPlayer = true;
    c->animator = anim;
    CharacterInEditor* f = o->AddComponent<CharacterInEditor>();
    f->characterType = CharacterType::Archer;
    f->animator = anim;
    engine().EndBatch();
    // The log is emptied after the level has started, so the count at the end covers just the
    // frames run for this object and not the drawing of the level's own heroes.
    log().Clear();
    RunFrames(2);
    // This stops the test on null, because the next line dereferences the weapon.
    ASSERT_NE(c->wornWeapon(), nullptr);
    EXPECT_EQ(c->wornWeapon()->pathName, "Archer/FamilyBow");
    // Asking for the weapon early may draw the figure before its own first-frame step. That step
    // must then notice this, or the count would be 2.
    EXPECT_EQ(log().Count("On Show"), 1) << "the figure is drawn once";
}

// GameManager keeps its state in statics that outlive a test, so it is reset on both sides of each
// test. The fixture base is constructed first and destroyed last, so dir() is usable in both
// places.
class BareFigureTest : public EngineFixture {
protected:
    BareFigureTest() : EngineFixture(true) { GameManager::ResetForTests(dir().path()); }
    ~BareFigureTest() override { GameManager::ResetForTests(dir().path()); }
};

TEST_F(BareFigureTest, FigureShownBeforeItsFirstFrameIsNotDrawnAgain) {
    // The records are loaded before the figure is built, because it takes its outfit from them
    // when shown.
    GameManager::LoadAllRecords();
    LogCapture log;
    GameObject* root = engine().CreateObject("Root");
    CharacterInEditor* f = CharacterInEditorFigure::Build(root, "Hero", CharacterType::Mage, {0, 0});
    // OnShow is called before any frame has run. The three frames that follow give the first-frame
    // step its chance to draw again, and the count must stay at 1.
    f->OnShow();
    app().RunFrames(3);
    EXPECT_EQ(log.Count("On Show"), 1);
    EXPECT_TRUE(f->shown());
    EXPECT_EQ(f->currentOutfit, "Rags3");
}

TEST_F(BareFigureTest, DollPartsSitOnTheirJointsAtTheSheetsSizes) {
    GameManager::LoadAllRecords();
    GameObject* root = engine().CreateObject("Root");
    // The last argument is the drawing scale, which doubles the sheet's pixel sizes: 84 becomes
    // 168 and 104 becomes 208.
    CharacterInEditor* f = CharacterInEditorFigure::Build(root, "Hero", CharacterType::Warrior, {0, 0}, 2.0f);
    // One frame lets the first-frame step dress the figure before its parts are measured.
    app().RunFrames(1);
    // The torso of the free set is 84 x 104 pixels, drawn at twice that.
    const Rect torso = f->torso2->gameObject()->WorldRect();
    EXPECT_NEAR(torso.w, 168.0f, 0.01f);
    EXPECT_NEAR(torso.h, 208.0f, 0.01f);
    // Legs below the torso, the head above it, all inside the figure's rectangle.
    const Rect fig = f->gameObject()->WorldRect();
    // The parts are sampled from top to bottom of the doll. One unit of slack at either edge
    // absorbs rounding.
    for (const Ref<Image>* part : {&f->legL2, &f->shinR2, &f->torso2, &f->hair, &f->armL2}) {
        const Rect r = (*part)->gameObject()->WorldRect();
        EXPECT_GE(r.y, fig.y - 1.0f);
        EXPECT_LE(r.y + r.h, fig.y + fig.h + 1.0f);
    }
    EXPECT_LT(f->shinL2->gameObject()->WorldPosition().y, f->torso2->gameObject()->WorldPosition().y);
    EXPECT_GT(f->hair->gameObject()->WorldPosition().y, f->torso2->gameObject()->WorldPosition().y);
}

}  // namespace
}  // namespace lumora::test
