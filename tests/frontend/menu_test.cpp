// The main menu in the real scene: its first-frame steps, the hero figures it registers with the
// equipment inventory, the play button, and the doors to the screens of later updates.
#include <gtest/gtest.h>

#include <functional>

#include "economy/LocalTestStore.h"
#include "frontend/AudioManager.h"
#include "frontend/MenuControl.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Format.h"
#include "platform/services/Analytics.h"
#include "scenes/MenuScene.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class MenuTest : public PlaySceneFixture {
protected:
    MenuControl* EnterMenu() {
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
        GameObject* o = engine().Find("MenuControl");
        return o ? o->GetComponent<MenuControl>() : nullptr;
    }
};

TEST_F(MenuTest, FirstFrameReportsSetsTheStateAndPlaysTheMenuMusic) {
    GameManager::gameState = GameState::SELECT_LEVEL;
    MenuControl* menu = EnterMenu();
    ASSERT_NE(menu, nullptr);
    const auto& events = app().analytics()->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Menu Loaded"), 1);
    EXPECT_EQ(GameManager::gameState, GameState::MENU);
    EXPECT_EQ(log().Count("Starting Game"), 1);
    // The cross-fade ends on the menu theme at half volume.
    RunSeconds(3.0);
    AudioManager* audio = AudioManager::instance.get();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->listAudioStruct.empty());
    ASSERT_TRUE(audio->AS_MUSIC);
    EXPECT_EQ(audio->AS_MUSIC->clip, audio->listAudioStruct[0].clip);
    EXPECT_EQ(audio->AS_MUSIC->volume, 0.5f);
}

// The first scene of a run builds its labels before its definitions holder loads the save:
// the balances still show the saved amounts.
TEST_F(MenuTest, BalancesShowTheSavedAmountsOnTheFirstMenuOfARun) {
    GameManager::gameSaveData.coin = 4321;
    GameManager::gameSaveData.gem = 1234;
    GameManager::SaveGameData();
    GameManager::ResetForTests(dir().path());  // a new run: the records are not loaded yet
    ASSERT_NE(GameManager::gameSaveData.coin, 4321);
    EnterMenu();
    EXPECT_EQ(engine().Find("CoinPanel")->FindChild("Amount")->GetComponent<Text>()->text, "4,321");
    EXPECT_EQ(engine().Find("GemPanel")->FindChild("Amount")->GetComponent<Text>()->text, "1,234");
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    EXPECT_EQ(engine().Find("TCoin")->GetComponent<Text>()->text, "4,321");
}

// Every balance on screen follows the save record while its screen stays open: the menu's two
// panels after a card upgrade, an equipment purchase (whose shop shows the balance too) and a
// shop purchase, and level select's coin label after a purchase in its shop popup.
class BalanceTest : public MenuTest {
protected:
    std::string Amount(const std::string& path) {
        GameObject* o = engine().Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool TapPath(const std::string& path) {
        GameObject* o = engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && Tap(o);
    }
    void BuyThroughTheTestStore(const std::string& pack) {
        ASSERT_TRUE(TapPath(pack));
        auto* store = dynamic_cast<LocalTestStore*>(engine().services()->purchases.get());
        ASSERT_NE(store, nullptr);
        ASSERT_NE(store->dialog(), nullptr);
        ASSERT_TRUE(Tap(store->dialog()->Find("Panel/BuyButton")));
        RunFrames(2);
    }
};

TEST_F(BalanceTest, MenuPanelsAndTheOpenShopFollowEveryPurchase) {
    GameManager::gameSaveData.coin = 90000;
    GameManager::gameSaveData.gem = 900;
    SaveChangedRecords();
    InstallLocalTestStore(engine());
    EnterMenu();
    const struct {
        const char* what;
        std::function<void()> act;
        const char* openWallet;  // the open panel's own balance, or nullptr
    } routes[] = {
        {"card upgrade", [&] {
             Click("CardUpgradesButton");
             RunFrames(1);
             TapPath("CardUpgradesPanel/Card_WARRIOR1/CoinButton");
         }, "CardUpgradesPanel/GemsAndCoins/Coins"},
        {"coin pack from the shop", [&] {
             TapPath("CardUpgradesPanel/CloseButton");
             Click("ShopButton");
             RunFrames(1);
             BuyThroughTheTestStore("ShopPanel/GoldTab/GoldPack1");
         }, "ShopPanel/GemsAndCoins/Coins"},
        {"outfit bought with coins", [&] {
             TapPath("ShopPanel/CloseButton");
             Click("EquipmentShopButton");
             RunFrames(1);
             TapPath("CustomizePanel/OutfitShopPanel/BuyOutfitCoin");
         }, "CustomizePanel/OutfitShopPanel/GemsAndCoins/Coins"},
        {"weapon bought with gems", [&] {
             TapPath("CustomizePanel/OutfitShopPanel/WeaponsTab");
             TapPath("CustomizePanel/WeaponShopPanel/BuyWeaponGem");
         }, "CustomizePanel/WeaponShopPanel/GemsAndCoins/Gems"},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.what);
        const int32_t coins = GameManager::gameSaveData.coin, gems = GameManager::gameSaveData.gem;
        r.act();
        RunFrames(1);
        ASSERT_TRUE(GameManager::gameSaveData.coin != coins || GameManager::gameSaveData.gem != gems)
            << "the route changed no balance";
        EXPECT_EQ(Amount("CoinPanel/Amount"), FormatThousands(GameManager::gameSaveData.coin));
        EXPECT_EQ(Amount("GemPanel/Amount"), FormatThousands(GameManager::gameSaveData.gem));
        const bool coinsChanged = GameManager::gameSaveData.coin != coins;
        EXPECT_EQ(Amount(r.openWallet),
                  FormatThousands(coinsChanged ? GameManager::gameSaveData.coin : GameManager::gameSaveData.gem));
    }
}

TEST_F(BalanceTest, LevelSelectCoinLabelFollowsAPurchaseInItsShop) {
    GameManager::gameSaveData.coin = 1000;
    SaveChangedRecords();
    InstallLocalTestStore(engine());
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    ASSERT_EQ(Amount("TCoin"), "1,000");
    ASSERT_TRUE(TapPath("ShopButton"));
    GameObject* shop = engine().Find("ShopPopup");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->activeSelf());
    BuyThroughTheTestStore("ShopPopup/GoldTab/GoldPack1");
    ASSERT_GT(GameManager::gameSaveData.coin, 1000);
    EXPECT_EQ(Amount("TCoin"), FormatThousands(GameManager::gameSaveData.coin));
}

// The root object a figure hangs under (the menu's canvas, or a holder that survives scenes).
std::string RootName(const Ref<CharacterInEditor>& figure) {
    const GameObject* o = figure ? figure->gameObject() : nullptr;
    while (o && o->parent()) o = o->parent();
    return o ? o->name : std::string("<gone>");
}

// Each visit drops the figures of the menu that was left and adds its own three, so the list
// does not grow: exactly three menu figures, the current menu's, after its other entries (the
// hero stats panel, which lives on, registers its own once).
TEST_F(MenuTest, EnteringTheMenuThreeTimesLeavesThatMenusThreeFigures) {
    MenuControl* menu = EnterMenu();
    ASSERT_NE(menu, nullptr);
    CharacterManagerMaster* inventory = CharacterManagerMaster::instance.get();
    ASSERT_NE(inventory, nullptr);
    const size_t afterFirst = inventory->allCharacters.size();
    for (int visit = 1; visit < 3; ++visit) {
        menu = EnterMenu();
        ASSERT_NE(menu, nullptr);
    }
    const auto& figures = inventory->allCharacters;
    ASSERT_EQ(figures.size(), afterFirst);
    ASSERT_GE(figures.size(), 3u);
    int menuFigures = 0;
    for (const auto& figure : figures) {
        ASSERT_TRUE(figure) << "a destroyed figure is left in the list";
        if (RootName(figure) == "MenuCanvas") ++menuFigures;
    }
    EXPECT_EQ(menuFigures, 3);
    const size_t n = figures.size();
    EXPECT_EQ(figures[n - 3], menu->warriorGO);
    EXPECT_EQ(figures[n - 2], menu->archerGO);
    EXPECT_EQ(figures[n - 1], menu->axemanGO);
    EXPECT_EQ(menu->warriorGO->characterType, CharacterType::Warrior);
    EXPECT_EQ(menu->archerGO->characterType, CharacterType::Archer);
    EXPECT_EQ(menu->axemanGO->characterType, CharacterType::Mage);
    EXPECT_EQ(log().Count("Starting Game"), 3);
}

TEST_F(MenuTest, FiguresOfOtherScreensSurviveTheCleanUp) {
    // A figure registered by a screen that lives on stays in the list.
    GameObject* keeper = engine().CreateObject("StatsFigure");
    engine().DontDestroyOnLoad(keeper);
    CharacterInEditor* kept = keeper->AddComponent<CharacterInEditor>();
    EnterMenu();
    auto& figures = CharacterManagerMaster::instance->allCharacters;
    const size_t before = figures.size();
    figures.insert(figures.begin(), kept);
    EnterMenu();
    ASSERT_EQ(figures.size(), before + 1);
    EXPECT_EQ(figures[0], kept);
}

TEST_F(MenuTest, PlayLeadsToLevelSelectThroughTheFade) {
    MenuControl* menu = EnterMenu();
    ASSERT_TRUE(menu->playButton);
    Tap(menu->playButton->gameObject());
    EXPECT_EQ(engine().activeScene(), "scn_menu");
    ASSERT_TRUE(app().RunUntil([&] { return engine().activeScene() == "scn_select_level"; }, 2.0));
}

TEST_F(MenuTest, RemoveListenersUnbindsThePlayButton) {
    MenuControl* menu = EnterMenu();
    ASSERT_GT(menu->playButton->ListenerCount(), 0u);
    menu->RemoveListeners();
    EXPECT_EQ(menu->playButton->ListenerCount(), 0u);
    Tap(menu->playButton->gameObject());
    RunSeconds(1.0);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
}

// Every door is there and opens its own screen (told by its title), which covers the menu and
// closes again.
TEST_F(MenuTest, EveryDoorOpensItsScreenOverTheMenuAndItsCloseButtonLeavesIt) {
    EnterMenu();
    const struct {
        const char* button;
        const char* screen;  // what the door opens
        const char* close;
        const char* title;  // the screen's own heading
    } doors[] = {{"CustomizeButton", "HeroStatsPanel", "HeroStatsPanel/CloseButton", "Heroes"},
                 {"EquipmentShopButton", "OutfitShopPanel", "OutfitShopPanel/CloseButton", "Outfit Shop"},
                 {"CardUpgradesButton", "CardUpgradesPanel", "CardUpgradesPanel/CloseButton", "Card Upgrades"},
                 {"ShopButton", "ShopPanel", "ShopPanel/CloseButton", "Shop"},
                 {"SettingsButton", "SettingsPanel", "SettingsPanel/CloseButton", "Settings"}};
    // The object of that name or path shown now (a discarded second copy of a kept panel may
    // stand beside the live one until the end of its frame).
    auto shown = [this](const std::string& path) -> GameObject* {
        const size_t slash = path.find('/');
        const std::string head = path.substr(0, slash);
        GameObject* found = nullptr;
        engine().Walk([&](GameObject& o) {
            if (found || o.name != head || !o.activeInHierarchy()) return;
            GameObject* at = slash == std::string::npos ? &o : o.Find(path.substr(slash + 1));
            if (at && at->activeInHierarchy()) found = at;
        });
        return found;
    };
    auto open = [&](const char* name) { return shown(name) != nullptr; };
    for (const auto& d : doors) {
        SCOPED_TRACE(d.button);
        for (const auto& other : doors) EXPECT_FALSE(open(other.screen)) << other.screen << " before the door";
        ASSERT_TRUE(Tap(shown(d.button)));
        EXPECT_TRUE(open(d.screen));
        // A real screen, not a placeholder.
        GameObject* screen = shown(d.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->FindChild("Message"), nullptr);
        GameObject* title = screen->FindChild("Title");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(title->GetComponent<Text>(), nullptr);
        EXPECT_EQ(title->GetComponent<Text>()->text, d.title);
        // It covers the menu: a tap on the play button's place reaches the screen, not it.
        GameObject* play = engine().Find("PlayButton");
        const Rect r = play->WorldRect();
        GameObject* hit = engine().HitTest({r.x + r.w / 2, r.y + r.h / 2});
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit, play);
        EXPECT_NE(hit->parent(), play);
        ASSERT_TRUE(Tap(shown(d.close)));
        EXPECT_FALSE(open(d.screen));
        // The shops go back to the heroes panel they are reached from; close that too.
        if (open("HeroStatsPanel")) {
            ASSERT_TRUE(Tap(shown("HeroStatsPanel/CloseButton")));
        }
    }
    RunSeconds(1.0);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
}

}  // namespace
}  // namespace lumora::test
