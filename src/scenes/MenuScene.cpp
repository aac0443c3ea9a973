/*
 * Builds the main menu as a tree of objects: balances, title, hero figures, buttons and the panels
 * they open. The buttons come first and are remembered beside their panel names; once the panels
 * exist, a second pass attaches the listeners. The listeners hold Refs to panels or components and
 * test them before use, since they run long after Build has returned.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "economy/GemsAndCoins.h"
#include "frontend/LoadSceneFading.h"
#include "frontend/MenuControl.h"
#include "frontend/SettingsManager.h"
#include "heroes/CharacterInEditor.h"
#include "heroes/CharacterInEditorFigure.h"
#include "heroes/CustomizeCharacter.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Canvas.h"
#include "scenes/MenuScene_CardUpgrades.h"
#include "scenes/MenuScene_Customize.h"
#include "scenes/MenuScene_HeroStats.h"
#include "scenes/MenuScene_Settings.h"
#include "scenes/MenuScene_Shop.h"
#include "scenes/PersistentHolders.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);
const Color kGold = Color::Hex(0xE8B13A);

// A balance panel: it follows the save record every frame, so an upgrade or a purchase made in
// one of the menu's panels shows at once.
Text* CurrencyPanel(GameObject* canvas, const std::string& name, float x, const char* icon, bool gems) {
    // Placed at x -270 and 270 with a width of 400, the two panels reach from 70 to 470 units
    // either side of the centre, leaving a gap of 140 between them.
    GameObject* panel = ui::MakeImage(canvas, name, {x, 850}, {400, 120}, {"UI/PanelDark", 0})->gameObject();
    ui::AnchorTop(panel);
    ui::MakeImage(panel, "Icon", {-130, 0}, {88, 88}, {icon, 0});
    Text* t = ui::MakeText(panel, "Amount", {40, 0}, {250, 90}, "", 52.0f);
    t->font = FontFace::Display;
    // The wallet gets just one of its two labels, chosen by the flag, so each panel shows a single
    // currency.
    auto* wallet = panel->AddComponent<GemsAndCoins>();
    (gems ? wallet->gemsText : wallet->coinsText) = t;
    return t;
}

}  // namespace

GameObject* MenuScene::BuildComingSoonPanel(GameObject* canvas, const std::string& name, const std::string& title) {
    // The popup's own title is left empty because the heading is made below with its own size and
    // colour.
    GameObject* panel = ui::MakePopup(canvas, name, {900, 760}, "");
    Text* heading = ui::MakeText(panel, "Title", {0, 240}, {800, 110}, title, 76.0f, kInk);
    heading->outline = false;
    heading->font = FontFace::Display;
    Text* body = ui::MakeText(panel, "Message", {0, 40}, {780, 200},
                              "This screen is coming soon.\nIt arrives in a later update.", 46.0f, kInk);
    body->outline = false;
    // The button's listener keeps a Ref rather than the raw pointer, so it can test whether the
    // panel is still there.
    Ref<GameObject> self(panel);
    ui::MakeButton(panel, "CloseButton", {0, -240}, {380, 130}, "Close", [self] {
        // Closing only deactivates the panel; its objects stay and the same panel can be shown
        // again.
        if (self) self->SetActive(false);
    }, {"UI/ButtonRed", 0});
    return panel;
}

CharacterInEditor* MenuScene::BuildHeroFigure(GameObject* parent, const std::string& name, CharacterType type, float x) {
    // Frames are 300 wide and the party places them 330 apart, which leaves 30 units between
    // neighbours and a row of 960 inside the 1000 wide node.
    GameObject* frame = ui::MakeImage(parent, name + "Frame", {x, 0}, {300, 430}, {"UI/PanelDark", 0})->gameObject();
    Text* caption = ui::MakeText(frame, "Name", {0, -165}, {280, 70}, name, 48.0f, kGold);
    caption->font = FontFace::Display;
    // The figure stands on the frame with its name below its feet.
    return CharacterInEditorFigure::Build(frame, name, type, {0, 18}, 1.1f);
}

void MenuScene::Build(Engine& engine) {
    // Done before any menu object is created.
    PersistentHolders::Build(engine);

    GameObject* canvas = engine.CreateObject("MenuCanvas");
    canvas->transform.size = {kCanvasWidth, kCanvasHeight};
    canvas->AddComponent<Image>()->sprite = {"UI/BackgroundMenu", 0};
    ui::ExtendBackdrop(canvas);

    GameObject* controlObject = engine.CreateObject("MenuControl");
    MenuControl* menu = controlObject->AddComponent<MenuControl>();

    CurrencyPanel(canvas, "CoinPanel", -270, "Icons/Coin", false);
    CurrencyPanel(canvas, "GemPanel", 270, "Icons/Gem", true);
    Text* title = ui::MakeText(canvas, "Title", {0, 660}, {960, 200}, "Lumora", 150.0f, kGold);
    title->font = FontFace::Display;
    Text* tagline = ui::MakeText(canvas, "Tagline", {0, 530}, {960, 70}, "Match cards. Beat monsters.", 46.0f);
    tagline->font = FontFace::Text;

    GameObject* party = ui::Node(canvas, "Party", {0, 230}, {1000, 400});
    menu->warriorGO = BuildHeroFigure(party, "Warrior", CharacterType::Warrior, -330);
    menu->archerGO = BuildHeroFigure(party, "Archer", CharacterType::Archer, 0);
    menu->axemanGO = BuildHeroFigure(party, "Axeman", CharacterType::Mage, 330);

    Button* play = ui::MakeButton(canvas, "PlayButton", {0, -120}, {600, 180}, "Play",
                                  [] { LoadSceneFading::LoadScene("scn_select_level"); }, {"UI/ButtonGreen", 0});
    // The label is a child object made by the button builder, so its font is changed afterwards,
    // and only if the child and its text are found.
    if (GameObject* label = play->gameObject()->FindChild("Label"))
        if (Text* t = label->GetComponent<Text>()) {
            t->fontSize = 84.0f;
            t->font = FontFace::Display;
        }
    menu->playButton = play;

    // Doors to the screens of later updates; each opens a panel that says so. Panels are built
    // after the buttons so they cover them.
    struct Door {
        // The button's object name, which the wiring loop compares again to choose what a press
        // does.
        const char* button;
        const char* caption;
        const char* panel;
        Vec2 pos;
        Vec2 size;
    };
    // Two columns at x -250 and 250: 460 wide buttons leave 40 units between them. The settings
    // button shares its row with Quit when the program can be left, and otherwise stands in the
    // middle at x 0.
    const Door doors[] = {
        {"CustomizeButton", "Heroes", "CustomizationPanel", {-250, -360}, {460, 140}},
        {"EquipmentShopButton", "Equipment", "EquipmentShopPanel", {250, -360}, {460, 140}},
        {"CardUpgradesButton", "Card Upgrades", "CardUpgradesPanel", {-250, -540}, {460, 140}},
        {"ShopButton", "Shop", "ShopPanel", {250, -540}, {460, 140}},
        {"SettingsButton", "Settings", "SettingsPanel", {engine.canQuit ? -250.0f : 0.0f, -740}, {460, 140}},
    };
    // On the desktop the program can be left from the menu, beside the settings.
    if (engine.canQuit) {
        // The listener outlives this function, so it captures a pointer to the engine, which must
        // live as long as the button does.
        Engine* host = &engine;
        Button* quit = ui::MakeButton(canvas, "QuitButton", {250, -740}, {460, 140}, "Quit", [host] { host->RequestQuit(); },
                                      {"UI/ButtonRed", 0});
        if (GameObject* label = quit->gameObject()->FindChild("Label"))
            if (Text* t = label->GetComponent<Text>()) t->fontSize = 54.0f;
    }
    // Esc closes the top-most panel as its Close button does.
    engine.CreateObject("BackKey")->AddComponent<BackKey>();
    // One entry per door in the order of the table, so index i means the same door in both.
    std::vector<std::pair<Button*, std::string>> wiring;
    for (const Door& d : doors) {
        // Made with an empty listener; the real one is added once its panel has been built.
        Button* b = ui::MakeButton(canvas, d.button, d.pos, d.size, d.caption, {});
        if (GameObject* label = b->gameObject()->FindChild("Label"))
            if (Text* t = label->GetComponent<Text>()) t->fontSize = 54.0f;
        wiring.emplace_back(b, d.panel);
    }
    // The screens that have come: the hero stats panel (customization's way in), the equipment
    // shop and the settings.
    Ref<CustomizeCharacter> customize = BuildCustomization(engine, canvas);
    // Built once here, as is the customization above, so their listeners only capture a Ref
    // instead of building a panel in the loop.
    Ref<SettingsManager> settings = BuildSettingsPanel(engine, canvas);
    Engine* e = &engine;
    for (size_t i = 0; i < wiring.size(); ++i) {
        const Door& d = doors[i];
        // Copied into a std::string so that the comparisons below compare characters; == on two
        // const char pointers would compare addresses.
        const std::string button = d.button;
        if (button == "CustomizeButton") {
            // This door holds no panel of its own: each press asks for the hero stats panel
            // through the engine.
            wiring[i].first->AddListener([e] { OpenHeroStatsPanel(*e); });
            continue;
        }
        if (button == "EquipmentShopButton") {
            // The outfit shop belongs to the customization component, so the door calls into it
            // and needs no separate panel.
            wiring[i].first->AddListener([customize] { if (customize) customize->OpenOutfitShop(); });
            continue;
        }
        if (button == "SettingsButton") {
            // Goes through the manager's own open call rather than activating an object directly,
            // and the continue keeps the generic panel code below from running for this door.
            wiring[i].first->AddListener([settings] { if (settings) settings->OpenClosePanel(true); });
            continue;
        }
        // The shop and the card upgrades open their own popups.
        Ref<GameObject> panel = button == "ShopButton"           ? BuildShopPanel(engine, canvas, d.panel)
                                : button == "CardUpgradesButton" ? BuildCardUpgradePanel(engine, canvas, d.panel)
                                                                 : BuildComingSoonPanel(canvas, d.panel, d.caption);
        // Captures the Ref by value, because the local one ends with this pass of the loop.
        wiring[i].first->AddListener([panel] {
            if (panel) panel->SetActive(true);
        });
    }
}

}  // namespace lumora
