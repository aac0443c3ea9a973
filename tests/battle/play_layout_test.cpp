// The play scene as a phone screen: every label in it (shown or not) is at least 36 canvas units
// high, every button at least 120 units both ways, and the battle's own areas stay inside the
// 48-unit safe margin.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora::test {
namespace {

class PlayLayoutTest : public PlayReadyFixture {};

void Walk(GameObject* o, const std::string& path, const std::function<void(GameObject*, const std::string&)>& f) {
    f(o, path);
    for (const auto& c : o->children()) Walk(c.get(), path + "/" + c->name, f);
}

TEST_F(PlayLayoutTest, ReadableTextsTappableButtonsInsideTheSafeMargin) {
    StartBoard();
    GameObject* canvas = engine().Find("PlayCanvas");
    ASSERT_NE(canvas, nullptr);
    int texts = 0, buttons = 0;
    Walk(canvas, "PlayCanvas", [&](GameObject* o, const std::string& path) {
        if (Text* t = o->GetComponent<Text>()) {
            ++texts;
            EXPECT_GE(t->fontSize, 36.0f) << path;
        }
        if (o->GetComponent<Button>() && !o->GetComponent<Card>()) {
            ++buttons;
            EXPECT_GE(o->transform.size.x, 120.0f) << path;
            EXPECT_GE(o->transform.size.y, 120.0f) << path;
        }
    });
    EXPECT_GT(texts, 30);
    EXPECT_GT(buttons, 10);

    for (const char* area : {"TopBar", "LevelProgress", "PlayerHPSlider", "MonsterHPSlider", "ShieldIcon",
                             "MonsterTurnIcon", "SpecialIcons", "PartyStatus", "EnemyStatus", "PowerUps",
                             "BoardBackground"}) {
        GameObject* o = canvas->FindChild(area);
        ASSERT_NE(o, nullptr) << area;
        const Rect r = o->WorldRect();
        EXPECT_GE(r.x, -492.0f) << area;
        EXPECT_LE(r.x + r.w, 492.0f) << area;
        EXPECT_GE(r.y, -912.0f) << area;
        EXPECT_LE(r.y + r.h, 912.0f) << area;
    }
    // Every card lies on the board.
    const Rect board = canvas->FindChild("BoardBackground")->WorldRect();
    for (const auto& c : gc().listCardActive) {
        ASSERT_TRUE(c);
        const Rect r = c->gameObject()->WorldRect();
        EXPECT_GE(r.x, board.x);
        EXPECT_LE(r.x + r.w, board.x + board.w);
        EXPECT_GE(r.y, board.y);
        EXPECT_LE(r.y + r.h, board.y + board.h);
        EXPECT_GE(r.w, 120.0f) << "a card is a tap target";
    }
}

}  // namespace
}  // namespace lumora::test
