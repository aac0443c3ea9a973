/*
 * Builds the level select screen: stage pages, each a grid of level buttons, with a pager, a level
 * popup and a shop popup around them. Build gets the stages, makes the one level popup and hands
 * its parts to each button, so whichever level is tapped fills the same panel. Pager, control and
 * buttons are components wired together here through Refs, and all pages start hidden. Creation
 * order matters, because later children of the canvas draw over earlier ones and take the taps.
 */
#include "scenes/SelectLevelScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/RowLayout.h"
#include "battle/RewardItem.h"
#include "data/StageData.h"
#include "data/GameManager.h"
#include "economy/GemsAndCoins.h"
#include "frontend/LevelButton.h"
#include "frontend/LevelManager.h"
#include "frontend/SelectLevelControl.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/ui/Canvas.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuScene_Shop.h"
#include "scenes/PersistentHolders.h"
#include "platform/ui/BackKey.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);

// Text for the light panels, in ink with the outline turned off. Bold text is the default face;
// callers pass another where they need it.
Text* Caption(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
              float fontSize, FontFace font = FontFace::TextBold) {
    Text* t = ui::MakeText(parent, name, pos, size, text, fontSize, kInk);
    t->outline = false;
    t->font = font;
    return t;
}

// The popup every level button fills: level, mode, enemies, stars, rewards, play.
struct LevelPopupParts {
    // BuildLevelButton copies these Refs into every LevelButton. All the copies point at the same
    // objects, so what one button writes there stays until something overwrites it.
    Ref<GameObject> popup;
    Ref<Text> levelText, gameModeText, enemiesText;
    Ref<Button> playButton;
    std::vector<Ref<Image>> stars;
    Ref<GameObject> rewards;
};

LevelPopupParts BuildLevelPopup(GameObject* canvas) {
    LevelPopupParts parts;
    GameObject* popup = ui::MakePopup(canvas, "LevelPopup", {940, 1320}, "");
    parts.popup = popup;
    parts.levelText = Caption(popup, "LevelText", {0, 530}, {800, 120}, "Level", 88.0f, FontFace::Display);
    parts.gameModeText = Caption(popup, "GameModeText", {0, 405}, {800, 80}, "", 54.0f);
    parts.enemiesText = Caption(popup, "EnemiesText", {0, 315}, {800, 70}, "", 48.0f, FontFace::Text);
    GameObject* stars = ui::Node(popup, "PopupStars", {0, 160}, {620, 170});
    // Star centres fall at x -200, 0 and 200, the middle one 20 higher; at 160 wide they leave
    // gaps of 40. They are stored from left to right, so index 0 is the first star to fill.
    for (int i = 0; i < 3; ++i) {
        const float lift = i == 1 ? 20.0f : 0.0f;
        parts.stars.push_back(ui::MakeImage(stars, "Star" + std::to_string(i + 1), {-200.0f + 200.0f * i, lift},
                                            {160, 160}, {"UI/StarOff", 0}));
    }
    Caption(popup, "RewardsTitle", {0, 10}, {800, 70}, "Rewards", 48.0f);
    GameObject* rewards = ui::Node(popup, "RewardTransform", {0, -150}, {880, 230});
    rewards->AddComponent<RowLayout>()->spacing = 30.0f;
    parts.rewards = rewards;
    // The handler is empty because the popup belongs to no particular level when it is built. Each
    // LevelButton gets this button through playButton instead.
    Button* play = ui::MakeButton(popup, "PlayButton", {0, -380}, {520, 150}, "Play", {}, {"UI/ButtonGreen", 0});
    parts.playButton = play;
    Ref<GameObject> popupRef(popup);
    ui::MakeButton(popup, "CloseButton", {0, -560}, {380, 124}, "Close", [popupRef] {
        if (popupRef) popupRef->SetActive(false);
    }, {"UI/ButtonRed", 0});
    return parts;
}

// The reward box: a parchment-dark tile with the reward's picture, its amount, a bonus badge
// and a collected tick. The same box the win popup fills.
GameObject* BuildRewardBox(Engine& /*engine*/, GameObject* parent) {
    // The box is made only under a parent; without one the call creates nothing and returns null,
    // so a caller must be ready for that.
    GameObject* box = parent ? parent->CreateChild("RewardItem") : nullptr;
    if (!box) return nullptr;
    box->transform.size = {250, 230};
    box->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    RewardItem* item = box->AddComponent<RewardItem>();
    // The position in this list is the reward id, in the same order as the win popup's box: 0 is
    // coins, 1 gems, 2 the chest, and 3, the bonus gems, repeats the gem picture. An icon inserted
    // in the middle would shift the picture of every later reward.
    item->rewardIcons = {{"Icons/Coin", 0},     {"Icons/Gem", 0},      {"Icons/Chest", 0},
                         {"Icons/Gem", 0},      {"Icons/Reveal", 0},   {"Icons/NextCard", 0},
                         {"Icons/Potion", 0},   {"Icons/Kill", 0},     {"Icons/Heart", 0}};
    item->rewardImage = ui::MakeImage(box, "RewardImage", {0, 30}, {130, 130});
    Text* amount = ui::MakeText(box, "RewardAmount", {0, -70}, {230, 70}, "0", 52.0f);
    amount->font = FontFace::Display;
    item->rewardAmount = amount;
    Text* badge = ui::MakeText(box, "BonusItem", {0, 95}, {200, 44}, "BONUS", 36.0f, Color::Hex(0xE8B13A));
    item->bonusItem = badge->gameObject();
    badge->gameObject()->SetActive(false);
    // Centred at {80, 70} and 72 across, the tick reaches x 116 and y 106, just inside the box's
    // half size of 125 by 115.
    GameObject* done = ui::MakeImage(box, "Collected", {80, 70}, {72, 72}, {"UI/LevelCompleteDone", 0})->gameObject();
    item->collected = done;
    done->SetActive(false);
    return box;
}

// Nothing here knows whether the level is open, won or a boss. The pieces for each state are built
// hidden and handed to LevelButton together with the sprites, so a new button shows only its
// number on the plain background.
void BuildLevelButton(GameObject* page, int level, Vec2 pos, const LevelPopupParts& popup) {
    const Vec2 size{210, 210};
    Button* button = ui::MakeButton(page, "Level" + std::to_string(level), pos, size, "", {}, {"UI/Button", 0});
    GameObject* o = button->gameObject();
    LevelButton* lb = o->AddComponent<LevelButton>();
    lb->thisButton = button;
    lb->levelImage = o->GetComponent<Image>();
    lb->levelLocked = {"UI/PanelDark", 0};
    lb->levelOn = {"UI/Button", 0};
    lb->levelComplete = {"UI/ButtonGreen", 0};
    lb->starSprite = {"UI/StarOn", 0};
    // The number, the boss marker in the top corner and its cleared check stay clear of each
    // other (three-digit numbers included).
    Text* number = ui::MakeText(o, "Number", {0, 26}, {200, 100}, std::to_string(level), 64.0f);
    number->font = FontFace::Display;
    lb->levelTextName = number;

    // The stars hang under one node, so a single SetActive shows or hides all three. The row's top
    // edge is at -58 + 32 = -26, just under the number's box, which ends at 26 - 50 = -24.
    GameObject* unlocked = ui::Node(o, "Unlocked", {0, -58}, {190, 64});
    for (int i = 0; i < 3; ++i)
        lb->stars.push_back(ui::MakeImage(unlocked, "Star" + std::to_string(i + 1), {-60.0f + 60.0f * i, 0},
                                          {58, 58}, {"UI/StarOff", 0}));
    lb->unlocked = unlocked;
    unlocked->SetActive(false);
    GameObject* locked = ui::MakeImage(o, "Locked", {0, -56}, {76, 76}, {"UI/Lock", 0})->gameObject();
    lb->locked = locked;
    locked->SetActive(false);
    GameObject* bossNot = ui::MakeImage(o, "BossNotComplete", {80, 80}, {56, 56}, {"UI/BossMarker", 0})->gameObject();
    lb->bossNotComplete = bossNot;
    bossNot->SetActive(false);
    // Shares its place and picture with the marker of an uncleared boss, so only one of the two
    // should be active at a time. The check is its child and comes and goes with it.
    GameObject* bossDone = ui::MakeImage(o, "BossComplete", {80, 80}, {56, 56}, {"UI/BossMarker", 0})->gameObject();
    ui::MakeImage(bossDone, "Done", {22, -22}, {34, 34}, {"UI/LevelCompleteDone", 0});
    lb->bossComplete = bossDone;
    bossDone->SetActive(false);

    // From here on every button receives the same values: the shared popup's parts, its star
    // sprites and the reward box template.
    lb->levelPopup = popup.popup;
    lb->levelText = popup.levelText;
    lb->gameModeText = popup.gameModeText;
    lb->enemiesText = popup.enemiesText;
    lb->playButton = popup.playButton;
    lb->popupStars = popup.stars;
    lb->popupStarSprite = {"UI/StarOn", 0};
    lb->popupNoStarSprite = {"UI/StarOff", 0};
    lb->rewardTransform = popup.rewards;
    // This is a template name, not an object. It must be registered before a box is created from
    // it, which is why Build calls EnsureRewardBoxTemplate before it makes any button.
    lb->rewardItemGO = {SelectLevelScene::kRewardBoxTemplate};
}

}  // namespace

// A repeated call, as when the scene is built again on the same engine, finds the name taken and
// leaves the template alone.
void SelectLevelScene::EnsureRewardBoxTemplate(Engine& engine) {
    if (!engine.HasTemplate(kRewardBoxTemplate)) engine.RegisterTemplate(kRewardBoxTemplate, BuildRewardBox);
}

std::vector<StageData> SelectLevelScene::Stages(const Engine& engine) {
    std::vector<StageData> stages;
    // An engine without resources leaves the list empty and so takes the same fallback as a stage
    // list that yields nothing.
    if (const Resources* res = engine.resources()) stages = StageData::LoadAll(*res);
    if (!stages.empty()) return stages;
    // Without its stage list the build still offers its levels, on unnamed pages of the usual size.
    Log::Warn("No stage list at {}; level select shows {} pages of {} levels", StageData::kResourcePath,
              kDefaultStages, kDefaultLevelsPerStage);
    // Stages count from 1 and their level ranges join without gaps: with N levels per stage, stage
    // 1 covers 1 to N and stage 2 covers N + 1 to 2N.
    for (int s = 1; s <= kDefaultStages; ++s)
        stages.push_back({s, "", (s - 1) * kDefaultLevelsPerStage + 1, s * kDefaultLevelsPerStage,
                          "UI/BackgroundBattle", "UI/BackgroundMenu"});
    return stages;
}

// Cells fill from left to right, then downwards; y grows upwards, so each row subtracts a step.
// Index 0 is the top left cell, and index kColumns is column 0 of row 1, one kGridStepY below it.
Vec2 SelectLevelScene::ButtonPosition(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {kGridLeft + kGridStepX * static_cast<float>(column), kGridTop - kGridStepY * static_cast<float>(row)};
}

void SelectLevelScene::Build(Engine& engine) {
    PersistentHolders::Build(engine);
    EnsureRewardBoxTemplate(engine);
    GameManager::gameState = GameState::SELECT_LEVEL;

    GameObject* canvas = engine.CreateObject("SelectLevelCanvas");
    canvas->transform.size = {kCanvasWidth, kCanvasHeight};
    canvas->AddComponent<Image>()->sprite = {"UI/BackgroundMenu", 0};
    ui::ExtendBackdrop(canvas);
    // The pages first: each draws its stage's picture behind everything else of the screen.
    GameObject* pages = ui::Node(canvas, "Stages", {0, 0}, {});

    // Esc closes the level popup (or a panel over it) as its Close button does.
    engine.CreateObject("BackKey")->AddComponent<BackKey>();
    GameObject* controlObject = engine.CreateObject("SelectLevelControl");
    SelectLevelControl* control = controlObject->AddComponent<SelectLevelControl>();
    // The handlers capture this Ref and test it before use, so a tap that finds no control does
    // nothing. The pager's buttons do the same with pagerRef.
    Ref<SelectLevelControl> ctl(control);

    // Top bar: coins on the left, the shop on the right.
    GameObject* coins = ui::MakeImage(canvas, "CoinPanel", {-290, 840}, {400, 120}, {"UI/PanelDark", 0})->gameObject();
    ui::AnchorTop(coins);
    ui::MakeImage(coins, "CoinIcon", {-130, 0}, {88, 88}, {"Icons/Coin", 0});
    Text* tCoin = ui::MakeText(coins, "TCoin", {40, 0}, {250, 90}, "", 52.0f);
    tCoin->font = FontFace::Display;
    control->tCoin = tCoin;
    coins->AddComponent<GemsAndCoins>()->coinsText = tCoin;  // follows purchases in the shop popup
    Button* shop = ui::MakeButton(canvas, "ShopButton", {330, 840}, {300, 124}, "Shop", [ctl] {
        if (ctl) ctl->ShowShop();
    }, {"UI/ButtonGreen", 0});
    ui::AnchorTop(shop->gameObject());
    Text* title = ui::MakeText(canvas, "Title", {0, 712}, {900, 100}, "Select Level", 76.0f);
    title->font = FontFace::Display;

    // The pager and its pages.
    GameObject* pagerObject = engine.CreateObject("LevelManager");
    LevelManager* pager = pagerObject->AddComponent<LevelManager>();
    Ref<LevelManager> pagerRef(pager);
    // The pager's buttons flank the stage band at the same height, 565. Their inner edges are at
    // 400 - 90 = 310 and the band's at 300, so widening either by much makes them overlap.
    pager->prevBtn = ui::MakeButton(canvas, "PrevButton", {-400, 565}, {180, 130}, "<", [pagerRef] {
        if (pagerRef) pagerRef->PreviousStage();
    });
    pager->nextBtn = ui::MakeButton(canvas, "NextButton", {400, 565}, {180, 130}, ">", [pagerRef] {
        if (pagerRef) pagerRef->NextStage();
    });

    // The popup comes after everything it covers: later children draw on top and take taps.
    ui::MakeButton(canvas, "MenuButton", {0, -840}, {420, 124}, "Menu", [ctl] {
        if (ctl) ctl->MenuClick();
    });
    // Must come before the loop below, since every level button takes these parts.
    const LevelPopupParts popup = BuildLevelPopup(canvas);
    const std::vector<StageData> stages = Stages(engine);
    for (const StageData& stage : stages) {
        // Pages are made after the popup but still draw beneath it, because their parent node was
        // added to the canvas first.
        GameObject* page = ui::Node(pages, "Stage_" + std::to_string(stage.stage), {0, 0}, {kCanvasWidth, kCanvasHeight});
        page->AddComponent<Image>()->sprite = {stage.pageArt, 0};
        ui::ExtendBackdrop(page);
        // The stage's number and name in a dark band between the pager's buttons.
        GameObject* band = ui::MakeImage(page, "StageBand", {0, 565}, {600, 150}, {"UI/PanelDark", 0})->gameObject();
        Text* number = ui::MakeText(band, "StageTitle", {0, 34}, {560, 56}, "Stage " + std::to_string(stage.stage), 44.0f,
                                    Color::Hex(0xE8B13A));
        number->font = FontFace::Display;
        Text* name = ui::MakeText(band, "StageName", {0, -24}, {560, 70}, stage.name, 54.0f);
        name->font = FontFace::Display;
        // The grid has kColumns * kRows cells, so a longer stage gets buttons for its first levels
        // only and none run off the grid.
        const int count = std::min(stage.LevelCount(), kColumns * kRows);
        for (int i = 0; i < count; ++i) BuildLevelButton(page, stage.firstLevel + i, ButtonPosition(i), popup);
        // Comparing addresses works because the loop variable is a reference into the vector; with
        // a copy it would never match. The notice takes the place of the row after the last one,
        // raised by 40.
        if (&stage == &stages.back()) {
            // The end of the road for now: after the last level, a word that the road goes on.
            GameObject* end = ui::MakeImage(page, "MoreLevelsComing", {0, kGridTop - kGridStepY * kRows + 40.0f},
                                            {760, 96}, {"UI/PanelParchment", 0})->gameObject();
            Text* caption = ui::MakeText(end, "Caption", {0, 0}, {720, 70}, kMoreLevelsText, 44.0f, kInk);
            caption->outline = false;
            caption->font = FontFace::TextBold;
        }
        page->SetActive(false);
        // Pages go in by stage order, which is the order the pager has to step through.
        pager->stages.push_back(page);
    }

    // The shop popup, over everything else of the screen.
    control->shopPopup = BuildShopPanel(engine, canvas, "ShopPopup");
}

}  // namespace lumora
