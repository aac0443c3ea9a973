// The play scene as a phone screen: every label in it (shown or not) is at least 36 canvas units
// high, every button at least 120 units both ways, the battle's own areas stay inside the
// 48-unit safe margin, and nothing that comes and goes (lesson lines, answers, the boss banner,
// the floating numbers) covers a figure, a bar or a label.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/FirstBattleTeacher.h"
#include "battle/PlayReadyFixture.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/Character.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora::test {
namespace {

class PlayLayoutTest : public PlayReadyFixture {
protected:
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // What must stay in view during play: the figures, the bars with their counters, and the
    // labels of the top rows.
    std::vector<std::pair<std::string, Rect>> Kept() {
        std::vector<std::pair<std::string, Rect>> out;
        GameObject* canvas = engine().Find("PlayCanvas");
        for (const char* name : {"Warrior", "Archer", "Axeman", "PlayerHPFrame", "MonsterHPFrame", "ShieldIcon",
                                 "MonsterTurnIcon", "SpecialIcons", "PauseButton", "LevelText", "GameModeUI",
                                 "CurrentMonsterText", "Of", "TotalMonsterText", "LevelSlider", "LevelCompleteImage",
                                 "LevelCompleteText"})
            if (GameObject* o = canvas->Find(name)) out.emplace_back(name, o->WorldRect());
        if (gc().monster && gc().monster->characterControl)
            out.emplace_back("monster", gc().monster->characterControl->gameObject()->WorldRect());
        EXPECT_EQ(out.size(), 18u);
        return out;
    }
};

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

TEST_F(PlayLayoutTest, LessonLinesAndTheBossBannerStandOverNoFigureBarOrLabel) {
    // A boss level, so the banner and the boss's own figure show.
    MarkTutorialsSeen();
    LoadLevel(Record(2, GameMode::Timed, {EnemieTiers::boss}, true));
    ASSERT_TRUE(gc().bossBattleGO->activeInHierarchy()) << "the banner opens with the boss";
    FirstBattleTeacher* teacher = engine().Find("FirstBattleTeacher")->GetComponent<FirstBattleTeacher>();
    teacher->Answer(FirstBattleTeacher::kTurnCounter.text);
    RunFrames(1);
    EXPECT_FALSE(teacher->line->activeInHierarchy()) << "the line waits while the banner holds the strip";
    const Rect banner = gc().bossBattleGO->WorldRect();
    for (const auto& [name, r] : Kept()) EXPECT_FALSE(Overlap(banner, r)) << "the boss banner covers " << name;

    RunSeconds(2.6);  // the banner goes after 2.5 s
    ASSERT_FALSE(gc().bossBattleGO->activeInHierarchy());
    ASSERT_TRUE(teacher->line->activeInHierarchy());
    const Rect line = teacher->line->WorldRect();
    for (const auto& [name, r] : Kept()) EXPECT_FALSE(Overlap(line, r)) << "the lesson line covers " << name;
    EXPECT_GE(line.h, 70.0f) << "a line tall enough to read";
}

TEST_F(PlayLayoutTest, FloatingNumbersRiseOverNoBar) {
    StartBoard();
    std::vector<std::pair<std::string, Rect>> bars;
    for (const char* name : {"PlayerHPFrame", "MonsterHPFrame", "ShieldIcon", "MonsterTurnIcon"})
        bars.emplace_back(name, engine().Find(name)->WorldRect());
    // A hit on each side, a critical one and two status ticks, as the hits place them: on the
    // hit-point text of the side that lost.
    struct Shown {
        FloatingNumber* number;
        Ref<Text> at;
    };
    gc().hpLoseEffect->gameObject()->SetWorldPosition(gc().tMonsterHp->gameObject()->WorldPosition());
    gc().hpLoseEffect->SetHpLoseValue(12);
    gc().critHpLoseEffect->gameObject()->SetWorldPosition(gc().tHp->gameObject()->WorldPosition());
    gc().critHpLoseEffect->SetHpLoseValue(3);
    gc().poisonLoseEffect->gameObject()->SetWorldPosition(gc().tHp->gameObject()->WorldPosition());
    gc().poisonLoseEffect->SetPoisonLoseValue(2);
    gc().enemyWitherLoseEffect->gameObject()->SetWorldPosition(gc().tMonsterHp->gameObject()->WorldPosition());
    gc().enemyWitherLoseEffect->SetWitherLoseValue(2);
    const std::vector<FloatingNumber*> numbers{gc().hpLoseEffect.get(), gc().critHpLoseEffect.get(),
                                               gc().poisonLoseEffect.get(), gc().enemyWitherLoseEffect.get()};
    // From the first frame of the rise to its end.
    for (int frame = 0; frame < 40; ++frame) {
        for (FloatingNumber* n : numbers) {
            if (!n->gameObject()->activeInHierarchy()) continue;
            const Rect label = n->label()->gameObject()->WorldRect();
            for (const auto& [name, r] : bars)
                EXPECT_FALSE(Overlap(label, r)) << n->gameObject()->name << " on " << name << " at frame " << frame;
        }
        RunFrames(1);
    }
}

}  // namespace
}  // namespace lumora::test
