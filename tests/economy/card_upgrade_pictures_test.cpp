// Card Upgrades shows each card's picture under its name, the same picture the board deals and
// at least as large, clear of the figures and the buttons beside it.
#include <gtest/gtest.h>

#include <string>

#include "economy/CardUpgrade.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class CardUpgradePicturesTest : public PlaySceneFixture {};

TEST_F(CardUpgradePicturesTest, EachCellShowsItsCardBesideTheName) {
    engine().LoadSceneNow("scn_menu");
    RunFrames(2);
    int cells = 0;
    engine().Walk([&](GameObject& o) {
        const CardUpgrade* up = o.GetComponent<CardUpgrade>();
        if (!up) return;
        ++cells;
        GameObject* picture = o.FindChild("Picture");
        ASSERT_NE(picture, nullptr) << up->cardName;
        const std::string kind = up->cardName == "SHEILD" ? "SHIELD" : up->cardName;
        const Sprite& s = picture->GetComponent<Image>()->sprite;
        EXPECT_EQ(s.sheet, "Cards/" + kind);
        EXPECT_TRUE(engine().resources()->Exists(s.sheet, ".png")) << s.sheet;
        // At least as large as the board deals it (0.72 of the 180x240 art), under its name,
        // beside what a pair does, clear of the price buttons.
        const Rect p = picture->WorldRect(), n = o.FindChild("Name")->WorldRect();
        EXPECT_GE(p.w, 180.0f * 0.72f - 0.5f) << up->cardName;
        EXPECT_GE(p.h, 240.0f * 0.72f - 0.5f) << up->cardName;
        EXPECT_LE(p.y + p.h, n.y + 4) << up->cardName << ": the name above the picture";
        for (const char* other : {"Value", "Level", "CoinButton", "GemButton"}) {
            const Rect r = o.FindChild(other)->WorldRect();
            const bool apart = r.x >= p.x + p.w || r.x + r.w <= p.x || r.y >= p.y + p.h || r.y + r.h <= p.y;
            EXPECT_TRUE(apart) << up->cardName << ": the picture covers " << other;
        }
    }, /*activeOnly=*/false);
    EXPECT_EQ(cells, 12);
}

}  // namespace
}  // namespace lumora::test
