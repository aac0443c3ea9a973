// The first battles teach by doing, in the real play scene: level 1's pointer follows the first
// turn's pair, each first meeting gets its line once per installation, lines wait their turn
// and hold while the game is stopped, and the first win popup says how stars are earned.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "battle/FirstBattleTeacher.h"
#include "combat/Character.h"
#include "platform/io/Settings.h"
#include "PlayReadyFixture.h"

namespace lumora::test {
namespace {

using Teacher = FirstBattleTeacher;

class TeachingTest : public PlayReadyFixture {
public:
    // A miss turned by taps, judged and turned back.
    void MissOnce() {
        TapMiss();
        RunSeconds(1.5);
    }
    // The power-up buttons open 5 s into the battle.
    std::string Showing() {
        GameObject* l = engine().Find("TeachingLine");
        return l && l->activeInHierarchy() ? l->FindChild("Text")->GetComponent<Text>()->text : "";
    }
    void WaitForPowerUps() {
        ASSERT_TRUE(app().RunUntil([this] { return gc().healBtn->interactable; }, 6.0));
    }

protected:
    Teacher& T() { return *engine().Find("FirstBattleTeacher")->GetComponent<Teacher>(); }
    std::string Line() {
        GameObject* l = engine().Find("TeachingLine");
        return l && l->activeInHierarchy() ? l->FindChild("Text")->GetComponent<Text>()->text : "";
    }
    int Stored(const Teacher::Lesson& l) { return engine().settings()->GetInt(l.key, 0); }
    // No stock of power-ups, so their lines stay out of the way of the others.
    void NoPowerUps() {
        GameManager::gameSaveData = GameSaveData{};
        auto& s = GameManager::gameSaveData;
        s.peak = s.match = s.heal = s.kill = 0;
    }
};

TEST_F(TeachingTest, LevelOnePointerFollowsTheFirstTurnsPairOnce) {
    NoPowerUps();
    StartBoard(1);
    RunFrames(2);
    Card* first = T().pointed();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Stored(Teacher::kPairPointer), 1);
    const CardType kind = first->type();
    EXPECT_GE(static_cast<int>(kind), static_cast<int>(CardType::WARRIOR1));
    EXPECT_LE(static_cast<int>(kind), static_cast<int>(CardType::MAGE3));
    // The pointer stands over its card.
    const Rect r = first->gameObject()->WorldRect();
    const Vec3 p = engine().Find("PairPointer")->WorldPosition();
    EXPECT_TRUE(r.Contains(p.x, p.y + 10));

    ASSERT_TRUE(Tap(first->gameObject()));
    RunFrames(2);
    Card* partner = T().pointed();
    ASSERT_NE(partner, nullptr);
    EXPECT_NE(partner, first);
    EXPECT_EQ(partner->type(), kind);
    ASSERT_TRUE(Tap(partner->gameObject()));
    RunFrames(2);
    EXPECT_EQ(T().pointed(), nullptr);
    RunSeconds(3.0);
    EXPECT_EQ(T().pointed(), nullptr) << "the lesson is over after one turn";

    // Once per installation: level 1 again shows no pointer.
    StartBoard(1);
    RunFrames(2);
    EXPECT_EQ(T().pointed(), nullptr);
}

TEST_F(TeachingTest, NoPointerOutsideLevelOne) {
    NoPowerUps();
    StartBoard(2);
    RunFrames(2);
    EXPECT_EQ(T().pointed(), nullptr);
    EXPECT_EQ(Stored(Teacher::kPairPointer), 0);
}

struct MeetCase {
    const char* name;
    std::function<void(TeachingTest&, GameplayControl&)> meet;
    Teacher::Lesson lesson;
};
void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.name; }

class FirstMeetings : public TeachingTest, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(FirstMeetings, EachFirstMeetingHasItsLineOnce) {
    const MeetCase c = GetParam();
    NoPowerUps();
    StartBoard(2);
    RunFrames(2);
    EXPECT_EQ(Line(), "");
    c.meet(*this, gc());
    RunFrames(2);
    EXPECT_EQ(Line(), c.lesson.text);
    EXPECT_EQ(Stored(c.lesson), 1);
    // It stands a few seconds, then goes; meeting it again shows nothing.
    RunSeconds(Teacher::kLineSeconds + 0.2);
    EXPECT_EQ(Line(), "");
    StartBoard(2);
    RunFrames(2);
    c.meet(*this, gc());
    RunFrames(2);
    EXPECT_NE(Line(), c.lesson.text);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, FirstMeetings,
    ::testing::Values(
        MeetCase{"TurnCounter",
                 [](TeachingTest& t, GameplayControl&) { t.MissOnce(); },
                 Teacher::kTurnCounter},
        MeetCase{"Shield", [](TeachingTest&, GameplayControl& gc) { gc.SetPlayerShieldLevel(1); }, Teacher::kShield},
        MeetCase{"Status", [](TeachingTest&, GameplayControl& gc) { gc.SkillPosionAttack(); }, Teacher::kStatus},
        MeetCase{"Potion",
                 [](TeachingTest& t, GameplayControl&) {
                     t.WaitForPowerUps();
                     EXPECT_NE(t.Showing(), Teacher::kPotion.text) << "none in stock: not met yet";
                     GameManager::gameSaveData.heal = 1;
                 },
                 Teacher::kPotion}),
    [](const auto& info) { return std::string(info.param.name); });

// A lesson's stored flag is the only memory of it: forgotten (its key deleted, set back to 0,
// or every setting cleared) mid-battle, the lesson is met again and taught again at once.
TEST_F(TeachingTest, AForgottenLessonIsTaughtAgain) {
    struct Case {
        const char* name;
        void (*forget)(Settings& s, const char* key);
    };
    for (const Case c : {Case{"key deleted", [](Settings& s, const char* key) { s.DeleteKey(key); }},
                         Case{"set back to 0", [](Settings& s, const char* key) { s.SetInt(key, 0); }},
                         Case{"all cleared", [](Settings& s, const char*) { s.DeleteAll(); }}}) {
        SCOPED_TRACE(c.name);
        NoPowerUps();
        engine().settings()->SetInt(Teacher::kShield.key, 1);
        StartBoard(2);
        gc().SetPlayerShieldLevel(1);
        RunFrames(3);
        ASSERT_EQ(Line(), "") << "seen: the shield does not teach it";
        c.forget(*engine().settings(), Teacher::kShield.key);
        RunFrames(2);
        EXPECT_EQ(Line(), Teacher::kShield.text);
        EXPECT_EQ(Stored(Teacher::kShield), 1);
    }
}

// Lessons that come together wait their turn; a stopped game holds the line on show.
TEST_F(TeachingTest, LinesWaitTheirTurnAndHoldWhileTheGameIsStopped) {
    NoPowerUps();
    StartBoard(2);
    gc().SetPlayerShieldLevel(1);
    gc().SkillPosionAttack();
    RunFrames(2);
    EXPECT_EQ(Line(), Teacher::kShield.text);
    gc().Pause(true);
    RunSeconds(Teacher::kLineSeconds * 2);
    EXPECT_EQ(Line(), Teacher::kShield.text) << "held by the pause";
    gc().Pause(false);
    RunSeconds(Teacher::kLineSeconds + 0.1);
    EXPECT_EQ(Line(), Teacher::kStatus.text);
    RunSeconds(Teacher::kLineSeconds + 0.1);
    EXPECT_EQ(Line(), "");
}

TEST_F(TeachingTest, TheFirstWinPopupSaysHowStarsAreEarned) {
    NoPowerUps();
    StartBoard(2);
    gc().LevelComplete();
    RunFrames(3);
    ASSERT_TRUE(Shown(gc().winPopup));
    GameObject* stars = gc().winPopup->FindChild("StarsLine");
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_EQ(Stored(Teacher::kStars), 1);
    StartBoard(2);
    gc().LevelComplete();
    RunFrames(3);
    EXPECT_FALSE(gc().winPopup->FindChild("StarsLine")->activeSelf());
}

}  // namespace
}  // namespace lumora::test
