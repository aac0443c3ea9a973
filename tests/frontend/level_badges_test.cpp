// Level select: the level number, the boss marker and the boss-cleared check never overlap on
// a level button, for one-, two- and three-digit numbers.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Text.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where the digits of a number label stand: display glyphs are about 0.6 of the size wide and
// 0.72 of it tall, centred in the label's box.
Rect Digits(const GameObject& label) {
    const Text* t = label.GetComponent<Text>();
    const Rect box = label.WorldRect();
    const float w = static_cast<float>(t->text.size()) * 0.6f * t->fontSize, h = 0.72f * t->fontSize;
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

class LevelBadgesTest : public PlaySceneFixture {};

TEST_F(LevelBadgesTest, NumberBossMarkerAndClearedCheckStayApart) {
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    int checked = 0;
    for (int level = 1; level <= 120; ++level) {
        GameObject* button = engine().Find("Level" + std::to_string(level));
        if (!button) continue;
        ++checked;
        const Rect digits = Digits(*button->FindChild("Number"));
        const Rect face = button->WorldRect();
        GameObject* marker = button->FindChild("BossComplete");
        const Rect done = marker->FindChild("Done")->WorldRect();
        for (const Rect& badge : {button->FindChild("BossNotComplete")->WorldRect(), marker->WorldRect(), done}) {
            EXPECT_FALSE(Overlap(digits, badge)) << "level " << level;
            // On the button, give or take a corner.
            EXPECT_LE(badge.x + badge.w, face.x + face.w + 16) << "level " << level;
            EXPECT_LE(badge.y + badge.h, face.y + face.h + 16) << "level " << level;
        }
        // The check sits on the marker's corner, not hidden under it nor off on its own.
        EXPECT_TRUE(Overlap(done, marker->WorldRect())) << "level " << level;
    }
    EXPECT_EQ(checked, 120);
}

}  // namespace
}  // namespace lumora::test
