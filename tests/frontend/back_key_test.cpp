// Desktop conventions in the real menu and level-select scenes: Esc closes the top-most panel
// as its Close button does, and the desktop menu has a Quit button that asks the host to close.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

bool Open(const Engine& e, const std::string& name) {
    GameObject* o = e.Find(name);
    return o && o->activeInHierarchy();
}

class BackKeyMenuTest : public PlaySceneFixture {
protected:
    void Enter(const char* scene) {
        engine().LoadSceneNow(scene);
        RunFrames(3);
    }
    void Esc() {
        engine().input().QueueKeyDown(Key::Escape);
        RunFrames(1);
    }
};

struct PanelCase {
    const char* door;   // the menu button that opens it
    const char* panel;  // the object that shows while it is open
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.door; }

class BackKeyMenuPanels : public BackKeyMenuTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(BackKeyMenuPanels, EscClosesThePanelAndThenDoesNothing) {
    const PanelCase pc = GetParam();
    Enter("scn_menu");
    ASSERT_TRUE(Tap(engine().Find(pc.door)));
    RunFrames(2);
    ASSERT_TRUE(Open(engine(), pc.panel)) << pc.panel;
    Esc();
    EXPECT_FALSE(Open(engine(), pc.panel)) << pc.panel;
    // A second Esc on the bare menu leaves it as it is.
    Esc();
    EXPECT_FALSE(Open(engine(), pc.panel));
    EXPECT_TRUE(Open(engine(), "PlayButton"));
}

INSTANTIATE_TEST_SUITE_P(Menu, BackKeyMenuPanels,
                         ::testing::Values(PanelCase{"SettingsButton", "SettingsPanel"},
                                           PanelCase{"ShopButton", "ShopPanel"},
                                           PanelCase{"CardUpgradesButton", "CardUpgradesPanel"},
                                           PanelCase{"CustomizeButton", "HeroStatsPanel"},
                                           PanelCase{"EquipmentShopButton", "OutfitShopPanel"}),
                         [](const auto& info) { return std::string(info.param.door); });

TEST_F(BackKeyMenuTest, EscClosesTheLevelPopupOnLevelSelect) {
    Enter("scn_select_level");
    GameObject* popup = engine().Find("LevelPopup");
    ASSERT_NE(popup, nullptr);
    popup->SetActive(true);
    RunFrames(1);
    Esc();
    EXPECT_FALSE(popup->activeInHierarchy());
}

TEST_F(BackKeyMenuTest, QuitButtonOnlyWhereTheHostCanCloseAndItAsksToClose) {
    Enter("scn_menu");
    EXPECT_EQ(engine().Find("QuitButton"), nullptr);
    EXPECT_EQ(engine().Find("SettingsButton")->transform.localPosition.x, 0.0f);
    engine().canQuit = true;
    Enter("scn_menu");
    GameObject* quit = engine().Find("QuitButton");
    ASSERT_NE(quit, nullptr);
    // Beside the settings, not over them.
    const Rect q = quit->WorldRect(), s = engine().Find("SettingsButton")->WorldRect();
    EXPECT_TRUE(q.x >= s.x + s.w || s.x >= q.x + q.w);
    EXPECT_FALSE(engine().quitRequested());
    ASSERT_TRUE(Tap(quit));
    RunFrames(1);
    EXPECT_TRUE(engine().quitRequested());
}

// The engine-level rule on a bare tree: the top-most panel first; a close control covered by
// something else is never pressed.
class BackKeyTest : public EngineFixture {
protected:
    GameObject* Panel(const std::string& name, int order, int* closes) {
        GameObject* p = engine().CreateObject(name);
        p->sortingOrder = order;
        p->transform.size = {1080, 1920};
        GameObject* b = p->CreateChild("CloseButton");
        b->transform.size = {200, 100};
        b->AddComponent<Button>()->AddListener([closes, p] {
            ++*closes;
            p->SetActive(false);
        });
        return p;
    }
};

TEST_F(BackKeyTest, ClosesTopMostFirstAndNeverUnderACover) {
    engine().CreateObject("Keys")->AddComponent<BackKey>();
    int lowCloses = 0, highCloses = 0;
    GameObject* low = Panel("Low", 1, &lowCloses);
    GameObject* high = Panel("High", 2, &highCloses);
    auto esc = [&] {
        engine().input().QueueKeyDown(Key::Escape);
        app().RunFrames(1);
    };
    esc();
    EXPECT_EQ(highCloses, 1);
    EXPECT_EQ(lowCloses, 0);
    EXPECT_FALSE(high->activeSelf());
    EXPECT_TRUE(low->activeSelf());

    // A dialog over the remaining panel, without a close control of its own: Esc waits.
    GameObject* cover = engine().CreateObject("Dialog");
    cover->sortingOrder = 5;
    cover->transform.size = {600, 400};
    cover->AddComponent<Button>();
    esc();
    EXPECT_EQ(lowCloses, 0);
    cover->SetActive(false);
    esc();
    EXPECT_EQ(lowCloses, 1);
    // Without the key nothing is pressed.
    app().RunFrames(3);
    EXPECT_EQ(lowCloses, 1);
}

}  // namespace
}  // namespace lumora::test
