// Card Upgrades shows each card's picture beside its name, the same picture the board deals.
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
        // Beside the name, not under it.
        const Rect p = picture->WorldRect(), n = o.FindChild("Name")->WorldRect();
        EXPECT_LT(p.x + p.w, n.x + n.w / 2 - 100) << up->cardName;
        EXPECT_GT(p.y + p.h, n.y) << up->cardName;
    }, /*activeOnly=*/false);
    EXPECT_EQ(cells, 12);
}

}  // namespace
}  // namespace lumora::test
