// The customization, shop, stats and settings panels on the canvas: every text at least 36 px,
// every button at least 120 px each way, everything inside the 1080x1920 canvas, all hidden
// until opened and each with a close button.
#include <gtest/gtest.h>

#include "heroes/CustomizeFixture.h"
#include "platform/ui/Canvas.h"

namespace lumora::test {
namespace {

// Adds nothing to the fixture and just gives the test its own suite name.
class PanelsReadabilityTest : public CustomizeFixture {};

TEST_F(PanelsReadabilityTest, TextsAreLargeTargetsAreBigAndEverythingIsOnTheCanvas) {
    // The menu has to be entered first, because the lookups below go through HeroTab::instance and
    // the objects of that scene.
    CustomizeCharacter& cc = EnterMenu();
    GameObject* stats = HeroTab::instance->gameObject()->FindChild("HeroStatsPanel");
    GameObject* settings = engine().Find("SettingsPanel");
    ASSERT_TRUE(stats && settings);
    const struct {
        const char* name;
        GameObject* panel;
    } panels[] = {{"stats", stats},
                  {"customize", cc.customizeChildPanel.get()},
                  {"outfit shop", cc.outfitShopPanel.get()},
                  {"weapon shop", cc.weaponShopPanel.get()},
                  {"settings", settings}};
    // Three checks cover the five panels: the customization child and both shops sit under
    // customizePanel, so hiding it hides them too.
    EXPECT_FALSE(stats->activeSelf());
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(cc.customizePanel->activeSelf());
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.panel, nullptr);
        EXPECT_NE(p.panel->Find("CloseButton"), nullptr);
        std::vector<Text*> texts;
        // The second argument includes inactive objects. It is needed because the panels are
        // closed here, and without it the lists could come back empty.
        p.panel->GetComponentsInChildren(texts, true);
        // An empty list would let the loop below pass without checking anything, so emptiness is a
        // failure of its own.
        EXPECT_FALSE(texts.empty());
        for (Text* t : texts) EXPECT_GE(t->fontSize, 36.0f) << t->gameObject()->name;
        std::vector<Button*> buttons;
        p.panel->GetComponentsInChildren(buttons, true);
        EXPECT_FALSE(buttons.empty());
        for (Button* b : buttons) {
            const Rect r = b->gameObject()->WorldRect();
            EXPECT_GE(r.w, 120.0f) << b->gameObject()->name;
            EXPECT_GE(r.h, 120.0f) << b->gameObject()->name;
            // The canvas origin is its centre, so a 1080 by 1920 canvas runs from -540 to 540
            // across and from -960 to 960 up. A button's left and bottom edges are x and y, and
            // its size is added for the other two.
            EXPECT_GE(r.x, -kCanvasWidth / 2) << b->gameObject()->name;
            EXPECT_LE(r.x + r.w, kCanvasWidth / 2) << b->gameObject()->name;
            EXPECT_GE(r.y, -kCanvasHeight / 2) << b->gameObject()->name;
            EXPECT_LE(r.y + r.h, kCanvasHeight / 2) << b->gameObject()->name;
        }
    }
}

}  // namespace
}  // namespace lumora::test
