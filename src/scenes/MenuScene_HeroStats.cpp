/*
 * Builds the hero stats panel under its own root object, and finds and opens it for other screens.
 * Each hero gets a row whose figure and value labels are handed to HeroTab, which writes the
 * numbers. Because the root outlives the scene that built it, its buttons look up the current
 * CustomizeCharacter when clicked and do nothing if there is none. LiveHeroTab covers both the
 * awake panel and one still being assembled, and OpenHeroStatsPanel relies on it.
 */
#include "scenes/MenuScene_HeroStats.h"

#include <string>

#include "economy/HeroTab.h"
#include "heroes/CharacterInEditorFigure.h"
#include "heroes/CustomizeCharacter.h"
#include "heroes/CutsomCharacter.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

const Color kGold = Color::Hex(0xE8B13A);
// Given to the root on creation and compared in LiveHeroTab; both have to use this constant or the
// search finds nothing.
constexpr const char* kRootName = "HeroTab";

// Adds a caption and, 46 below it, the value label, which reads "0" until HeroTab updates it.
// Returns the value only.
Text* Stat(GameObject* row, const std::string& name, const std::string& caption, Vec2 pos) {
    Text* c = ui::MakeText(row, name + "Caption", {pos.x, pos.y + 46}, {250, 46}, caption, 36.0f, kGold);
    c->outline = false;
    Text* v = ui::MakeText(row, name, {pos.x, pos.y}, {250, 60}, "0", 52.0f);
    v->font = FontFace::Display;
    return v;
}

// Carries the pieces of one row from HeroRow to the wiring in BuildHeroStatsPanel. The pointers do
// not own anything; the objects belong to the panel.
struct Row {
    CharacterInEditor* figure;
    Text *sheild, *defence, *attack, *status;
};

// The index is the 0-based hero number passed on to CustomizeCharacter, so it has to agree with
// the hero and type given beside it: 0 warrior, 1 archer, 2 axeman.
Row HeroRow(GameObject* panel, const std::string& hero, CharacterType type, int index, float y) {
    GameObject* row = ui::MakeImage(panel, hero + "Row", {0, y}, {960, 410}, {"UI/PanelDark", 0})->gameObject();
    Row r{};
    r.figure = CharacterInEditorFigure::Build(row, hero + "Figure", type, {-300, 10}, 1.1f);
    Text* name = ui::MakeText(row, "Name", {-300, -178}, {300, 50}, hero, 40.0f, kGold);
    name->font = FontFace::Display;
    r.sheild = Stat(row, "Sheild", "Shield", {30, 100});
    r.defence = Stat(row, "Defence", "Defence", {300, 100});
    r.attack = Stat(row, "Attack", "Attack", {30, -20});
    r.status = Stat(row, "Status", "Status", {300, -20});
    r.status->font = FontFace::TextBold;
    ui::MakeButton(row, "CustomizeHeroButton", {165, -135}, {460, 120}, "Customize", [index] {
        // Looked up on each click rather than captured at build time, since the controller belongs
        // to a scene and this panel lives on across scenes.
        CustomizeCharacter* c = CustomizeCharacter::instance.get();
        if (!c) return;
        // The customization's hero tabs highlight the same hero.
        if (CutsomCharacter* tabs = c->gameObject()->GetComponent<CutsomCharacter>()) tabs->SelectCharacter(index + 1);
        c->SelectCharacter(index);
    }, {"UI/ButtonGreen", 0});
    return r;
}

}  // namespace

// Builds the rows first and then copies their pointers into HeroTab field by field. The popup is a
// child of the root, so hiding it leaves the root and its HeroTab in place.
GameObject* BuildHeroStatsPanel(Engine& engine) {
    GameObject* root = engine.CreateObject(kRootName);
    // Over the scenes' own canvases, under the scene fade.
    root->sortingOrder = 100;
    HeroTab* tab = root->AddComponent<HeroTab>();
    // Status words on the dark rows.
    tab->standardText = Color::Hex(0xF2E6CF);
    tab->poisonText = Color::Hex(0x7CD66F);
    tab->bleedText = Color::Hex(0xFF6B6B);
    tab->witherText = Color::Hex(0xC39BFF);
    GameObject* panel = ui::MakePopup(root, "HeroStatsPanel", {1020, 1700}, "Heroes");
    if (GameObject* title = panel->FindChild("Title")) title->GetComponent<Text>()->font = FontFace::Display;

    // Row centres are 430 apart and rows are 410 high, which leaves 20 between them. The type for
    // the axeman is CharacterType::Mage.
    const Row warrior = HeroRow(panel, "Warrior", CharacterType::Warrior, 0, 450);
    const Row archer = HeroRow(panel, "Archer", CharacterType::Archer, 1, 20);
    const Row axeman = HeroRow(panel, "Axeman", CharacterType::Mage, 2, -410);
    tab->warriorGO = warrior.figure->gameObject();
    tab->archerGO = archer.figure->gameObject();
    tab->axemanGO = axeman.figure->gameObject();
    tab->warriorManager = warrior.figure;
    tab->archerManager = archer.figure;
    tab->axemanManager = axeman.figure;
    tab->warriorSheild = warrior.sheild;
    tab->warriorDefence = warrior.defence;
    tab->warriorAttack = warrior.attack;
    tab->warriorStatus = warrior.status;
    tab->archerSheild = archer.sheild;
    tab->archerDefence = archer.defence;
    tab->archerAttack = archer.attack;
    tab->archerStatus = archer.status;
    tab->axemanSheild = axeman.sheild;
    tab->axemanDefence = axeman.defence;
    tab->axemanAttack = axeman.attack;
    tab->axemanStatus = axeman.status;

    ui::MakeButton(panel, "EquipmentButton", {-230, -730}, {420, 130}, "Equipment", [] {
        if (CustomizeCharacter* c = CustomizeCharacter::instance.get()) c->OpenOutfitShop();
    });
    Ref<GameObject> self(panel);
    ui::MakeButton(panel, "CloseButton", {230, -730}, {420, 130}, "Close", [self] {
        if (self) self->SetActive(false);
    }, {"UI/ButtonRed", 0});
    return root;
}

// Prefers the registered instance and searches the engine's roots only when there is none yet.
HeroTab* LiveHeroTab(Engine& engine) {
    if (HeroTab* live = HeroTab::instance.get()) return live;
    // Not awake yet: the scene being assembled holds the first one.
    HeroTab* found = nullptr;
    // Skips roots that are about to be destroyed and tabs that were discarded as duplicates. The
    // loop does not stop at a match, so if several qualify the last one in root order is returned.
    for (const auto& root : engine.roots())
        if (root->name == kRootName && !root->destroyPending())
            if (HeroTab* t = root->GetComponent<HeroTab>(); t && !t->discarded()) found = t;
    return found;
}

// Does nothing when no stats panel exists. Otherwise the popup is activated and the texts are then
// rewritten, so values changed since the last opening are picked up.
void OpenHeroStatsPanel(Engine& engine) {
    HeroTab* tab = LiveHeroTab(engine);
    if (!tab) return;
    if (GameObject* panel = tab->gameObject()->FindChild("HeroStatsPanel")) panel->SetActive(true);
    tab->UpdateText();
}

}  // namespace lumora
