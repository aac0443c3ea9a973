/*
 * Assembles the hero customization screen and connects it to two components that sit together on
 * one controller object. CustomizeCharacter receives the panels, figures, labels and save button
 * and handles the clicks, while CutsomCharacter receives the tab backgrounds and the same figures.
 * Each button handler goes through a Ref that is tested first. The stats panel has to exist before
 * this runs, because its figures are looked up once during the build. The equipment shops are
 * added last, inside the same popup.
 */
#include "scenes/MenuScene_Customize.h"

#include <string>

#include "economy/HeroTab.h"
#include "heroes/CharacterInEditorFigure.h"
#include "heroes/CustomizeCharacter.h"
#include "heroes/CutsomCharacter.h"
#include "scenes/MenuScene_EquipmentShop.h"
#include "scenes/MenuScene_HeroStats.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);
const Color kGold = Color::Hex(0xE8B13A);

// Makes a text without an outline, in dark ink unless another colour is passed. Callers that want
// the outline, such as the gold headings, switch it back on afterwards.
Text* Caption(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
              float fontSize = 40.0f, Color color = kInk) {
    Text* t = ui::MakeText(parent, name, pos, size, text, fontSize, color);
    t->outline = false;
    return t;
}

// A row with a caption or value in the middle and "<" / ">" buttons at its ends.
Text* Pager(GameObject* parent, const std::string& name, float y, const std::string& text,
            std::function<void()> prev, std::function<void()> next) {
    // The name is a prefix for three siblings: "Hair" yields HairPrev, HairNext and HairText. Keep
    // prefixes distinct within a parent so the objects can be told apart.
    ui::MakeButton(parent, name + "Prev", {-400, y}, {130, 120}, "<", std::move(prev));
    ui::MakeButton(parent, name + "Next", {400, y}, {130, 120}, ">", std::move(next));
    return Caption(parent, name + "Text", {0, y}, {620, 110}, text, 46.0f);
}

// Stacks a gold caption 45 above y and the value 10 below it. Only the value is returned, since
// the caption does not change after the build.
Text* StatBox(GameObject* parent, const std::string& name, const std::string& caption, float x, float y) {
    Caption(parent, name + "Caption", {x, y + 45}, {230, 46}, caption, 36.0f, kGold)->outline = true;
    Text* v = Caption(parent, name, {x, y - 10}, {230, 64}, "0", 52.0f);
    v->font = FontFace::Display;
    return v;
}

}  // namespace

// Creates the controller first so that the handlers made further down have something to refer to,
// then fills its fields as each piece is built.
CustomizeCharacter* BuildCustomization(Engine& engine, GameObject* canvas) {
    GameObject* controller = ui::Node(canvas, "CustomizeCharacter", {0, 0});
    CustomizeCharacter* cc = controller->AddComponent<CustomizeCharacter>();
    CutsomCharacter* portraits = controller->AddComponent<CutsomCharacter>();
    Ref<CustomizeCharacter> self(cc);
    Ref<CutsomCharacter> tabs(portraits);

    // With no stats panel to be found, these four fields are simply left unset and the rest of the
    // screen is still built.
    if (HeroTab* stats = LiveHeroTab(engine)) {
        cc->heroPanel = stats->gameObject()->FindChild("HeroStatsPanel");
        cc->warriorManager = stats->warriorManager;
        cc->archerManager = stats->archerManager;
        cc->axemanManager = stats->axemanManager;
    }

    GameObject* panel = ui::MakePopup(canvas, "CustomizePanel", {1020, 1700}, "");
    cc->customizePanel = panel;
    // The customization proper gets its own node below the popup. The shop panels become its
    // siblings, so it can be hidden while a shop stays visible in the same popup.
    GameObject* child = ui::Node(panel, "CustomizeChildPanel", {0, 0});
    cc->customizeChildPanel = child;

    // Hero tabs: the chosen one's background is the selected picture.
    const char* heroes[] = {"Warrior", "Archer", "Axeman"};
    // Filled in tab order (Warrior, Archer, Axeman) and handed to the portrait highlighter after
    // the loop.
    Image* backgrounds[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Tab centres fall at x = -320, 0 and 320; at 300 wide, neighbours are 20 apart.
        Button* b = ui::MakeButton(child, std::string(heroes[i]) + "Tab", {-320.0f + 320.0f * static_cast<float>(i), 700},
                                   {300, 130}, heroes[i], [self, tabs, i] {
                                       // The two components count heroes differently:
                                       // CutsomCharacter from 1, CustomizeCharacter from 0. The
                                       // Archer tab, i = 1, therefore sends 2 here and 1 on the
                                       // next line.
                                       if (tabs) tabs->SelectCharacter(i + 1);
                                       if (self) self->SelectCharacter(i);
                                   });
        backgrounds[i] = b->gameObject()->GetComponent<Image>();
    }
    portraits->backgroundUnselected = {"UI/Button", 0};
    portraits->backgroundSelected = {"UI/ButtonGreen", 0};
    portraits->warriorBG = backgrounds[0];
    portraits->archerBG = backgrounds[1];
    // The third hero is called axeman on CustomizeCharacter, mage on CutsomCharacter and Mage in
    // CharacterType; all three mean the same tab and figure.
    portraits->mageBG = backgrounds[2];

    Text* title = Caption(child, "CharacterType", {0, 565}, {800, 100}, "Warrior", 72.0f, kGold);
    title->font = FontFace::Display;
    title->outline = true;
    cc->characterTypeText = title;

    GameObject* stage = ui::Node(child, "Figures", {0, 0});
    cc->warriorGO = CharacterInEditorFigure::Build(stage, "WarriorCustom", CharacterType::Warrior, {0, 260}, 1.5f)->gameObject();
    cc->archerGO = CharacterInEditorFigure::Build(stage, "ArcherCustom", CharacterType::Archer, {0, 260}, 1.5f)->gameObject();
    cc->axemanGO = CharacterInEditorFigure::Build(stage, "AxemanCustom", CharacterType::Mage, {0, 260}, 1.5f)->gameObject();
    // The three figures stand on the same spot, so they start hidden instead of being drawn over
    // one another.
    for (const Ref<GameObject>* f : {&cc->warriorGO, &cc->archerGO, &cc->axemanGO}) (*f)->SetActive(false);
    // Both components point at the same figure objects, so a figure shown or hidden by one is
    // changed for the other too.
    portraits->warriorGO = cc->warriorGO;
    portraits->archerGO = cc->archerGO;
    portraits->mageGO = cc->axemanGO;

    // The returned text is dropped for the two hair rows, whose captions are fixed. The outfit and
    // weapon rows start blank and keep theirs, so that the controller can write the item's name.
    Pager(child, "Hair", -40, "Hair", [self] { if (self) self->PrevHairStyle(); }, [self] { if (self) self->NextHairStyle(); });
    Pager(child, "HairColour", -180, "Hair Colour", [self] { if (self) self->PrevHairColor(); },
          [self] { if (self) self->NextHairColour(); });
    cc->outfitNameText = Pager(child, "Outfit", -320, "", [self] { if (self) self->ChangePrevOutfit(); },
                               [self] { if (self) self->ChangeNextOutfit(); });
    cc->weaponNameText = Pager(child, "Weapon", -460, "", [self] { if (self) self->ChangePrevWeapon(); },
                               [self] { if (self) self->ChangeNextWeapon(); });

    cc->customSheild = StatBox(child, "CustomSheild", "Shield", -360, -590);
    cc->customDefence = StatBox(child, "CustomDefence", "Defence", -120, -590);
    cc->customAttack = StatBox(child, "CustomAttack", "Attack", 120, -590);
    cc->customStatus = StatBox(child, "CustomStatus", "Status", 360, -590);
    // Status holds a word rather than a number, so it swaps the display face set by StatBox for
    // the bold text face.
    cc->customStatus->font = FontFace::TextBold;

    Button* save = ui::MakeButton(child, "SaveButton", {-220, -745}, {420, 130}, CustomizeCharacter::kSave,
                                  [self] { if (self) self->SaveCustomization(); }, {"UI/ButtonGreen", 0});
    cc->saveButton = save;
    // The label is fetched by name and used without a check, so ui::MakeButton has to keep giving
    // its text child the name "Label".
    cc->saveButtonText = save->gameObject()->FindChild("Label")->GetComponent<Text>();
    cc->saveButtonText->fontSize = 44.0f;
    ui::MakeButton(child, "CloseButton", {220, -745}, {420, 130}, "Close", [self] { if (self) self->Back(); },
                   {"UI/ButtonRed", 0});

    // Takes the outer popup, not the child node; under the child node the shops would be hidden
    // along with the customization.
    BuildEquipmentShopPanels(*cc, panel);
    return cc;
}

}  // namespace lumora
