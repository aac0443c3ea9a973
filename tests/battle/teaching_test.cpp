// The first battles teach by doing, in the real play scene: level 1's pointer follows the first
// turn's pair, each first meeting gets its line once per installation, lines wait their turn
// and hold while the game is stopped, and the first win popup says how stars are earned.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "battle/FirstBattleTeacher.h"
#include "battle/PowerUpAnswers.h"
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
    // A lesson counted as seen (so it stays out of the way of the one a case watches).
    void Know(const FirstBattleTeacher::Lesson& l) { engine().settings()->SetInt(l.key, 1); }
    bool TapCard(CardType kind) {
        Card* c = FindCard(kind);
        return c && Tap(c->gameObject());
    }
    bool TapButton(const Ref<Button>& b) { return b && Tap(b->gameObject()); }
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
        // The wild card turned by a tap (the deal shows it with every other face first).
        MeetCase{"WildCard",
                 [](TeachingTest& t, GameplayControl&) { ASSERT_TRUE(t.TapCard(CardType::X2)); },
                 Teacher::kWildCard},
        // The next card pressed with none turned up: it says what it needs.
        MeetCase{"NextCardWithoutACard",
                 [](TeachingTest& t, GameplayControl& gc) {
                     t.WaitForPowerUps();
                     t.Know(Teacher::kNextCard);  // met with one in stock: its own lesson
                     GameManager::gameSaveData.match = 1;
                     ASSERT_TRUE(t.TapButton(gc.matchBtn));
                     EXPECT_EQ(GameManager::gameSaveData.match, 1) << "nothing was spent";
                 },
                 Teacher::kNextCardFirst},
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

// The first win popup says how stars are earned, and what the hearts among its rewards do (they
// raise the party's full hit points): each line once per installation.
TEST_F(TeachingTest, TheFirstWinPopupSaysHowStarsAreEarnedAndWhatHeartsDo) {
    for (const auto& [line, lesson] : {std::pair{"StarsLine", Teacher::kStars}, std::pair{"HeartsLine", Teacher::kHearts}}) {
        SCOPED_TRACE(line);
        engine().settings()->DeleteAll();
        NoPowerUps();
        GameManager::SaveLevelCoins(2, 100, 1);  // the level's record, which fixes its rewards
        StartBoard(2);
        EXPECT_FALSE(gc().winPopup->FindChild(line)->activeSelf());
        gc().LevelComplete();
        RunFrames(3);
        ASSERT_TRUE(Shown(gc().winPopup));
        GameObject* shown = gc().winPopup->FindChild(line);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_EQ(shown->GetComponent<Text>()->text, lesson.text);
        EXPECT_EQ(Stored(lesson), 1);
        StartBoard(2);
        gc().LevelComplete();
        RunFrames(3);
        EXPECT_FALSE(gc().winPopup->FindChild(line)->activeSelf());
    }
}

// A tap that can do nothing now says why on the line, every time: a frozen card for how many
// turns, the next card pressed with no card up (after its first-time lesson) what it needs. A
// lesson on show when an answer comes shows again after it.
TEST_F(TeachingTest, TapsThatDoNothingSayWhyEveryTime) {
    NoPowerUps();
    Know(Teacher::kNextCardFirst);
    Know(Teacher::kNextCard);
    StartBoard(2);
    Card* frozen = FindCard(CardType::WARRIOR2);
    ASSERT_NE(frozen, nullptr);
    frozen->SetIceCardLevel(4);
    gc().listIceCard.push_back(Ref<Card>(frozen));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Tap(frozen->gameObject()));
        EXPECT_EQ(frozen->faceType(), CardFaceType::FACE_DOWN);
        EXPECT_EQ(Line(), Teacher::FrozenAnswer(4)) << "tap " << i;
        RunSeconds(Teacher::kAnswerSeconds + 0.1);
        EXPECT_EQ(Line(), "") << "the answer goes after a moment";
    }
    // Listed twice, it thaws twice as fast: 3 levels are two turns.
    frozen->SetIceCardLevel(3);
    gc().listIceCard.push_back(Ref<Card>(frozen));
    ASSERT_TRUE(Tap(frozen->gameObject()));
    EXPECT_EQ(Line(), Teacher::FrozenAnswer(2));
    EXPECT_EQ(Teacher::FrozenAnswer(1), "Frozen: it thaws in 1 more turn.");
    RunSeconds(Teacher::kAnswerSeconds + 0.1);

    // The next card with no card up, once its lesson is known: the short answer.
    WaitForPowerUps();
    GameManager::gameSaveData.match = 2;
    gc().SetPlayerShieldLevel(1);  // a lesson on show first
    RunFrames(2);
    ASSERT_EQ(Line(), Teacher::kShield.text);
    ASSERT_TRUE(Tap(gc().matchBtn->gameObject()));
    const std::string answer = Line();
    EXPECT_NE(answer, "");
    EXPECT_NE(answer, Teacher::kShield.text);
    EXPECT_NE(answer, Teacher::kNextCardFirst.text) << "its lesson was seen";
    EXPECT_EQ(GameManager::gameSaveData.match, 2);
    RunSeconds(Teacher::kAnswerSeconds + 0.1);
    EXPECT_EQ(Line(), Teacher::kShield.text) << "the lesson comes back";

    // With a card up the power-up works and nothing is answered.
    RunSeconds(Teacher::kLineSeconds + 0.1);
    ASSERT_EQ(Line(), "");
    ASSERT_TRUE(Tap(FindCard(CardType::SHIELD)->gameObject()));
    ASSERT_TRUE(Tap(gc().matchBtn->gameObject()));
    EXPECT_EQ(GameManager::gameSaveData.match, 1);
    EXPECT_EQ(Line(), "");
}

// A power-up press that can do nothing now says why, and so does a press on a dimmed one: none
// left in stock, a potion with the hit points full, the buttons resting at the start, the skull
// against a boss. Nothing is spent by any of them.
TEST_F(TeachingTest, PowerUpPressesThatDoNothingSayWhy) {
    using power_up_answers::PowerUp;
    namespace answers = power_up_answers;
    for (const char* key : {Teacher::kReveal.key, Teacher::kNextCard.key, Teacher::kPotion.key, Teacher::kKill.key,
                            Teacher::kNextCardFirst.key})
        Know(Teacher::Lesson{key, "", -1});
    NoPowerUps();
    StartBoard(2);
    ASSERT_FALSE(gc().checkerBtn->interactable) << "the buttons rest at the start";
    ASSERT_TRUE(TapButton(gc().checkerBtn));
    EXPECT_EQ(Line(), answers::kResting);

    WaitForPowerUps();
    // None in stock: each says so, by its own name.
    const struct {
        Ref<Button>* button;
        PowerUp which;
    } kinds[] = {{&gc().checkerBtn, PowerUp::Reveal},
                 {&gc().matchBtn, PowerUp::NextCard},
                 {&gc().healBtn, PowerUp::Potion},
                 {&gc().killBtn, PowerUp::Kill}};
    std::string last;
    for (const auto& k : kinds) {
        const std::string why = answers::WhyNothing(gc(), k.which);
        ASSERT_NE(why, "");
        EXPECT_NE(why, last) << "each names its power-up";
        ASSERT_TRUE(TapButton(*k.button));
        EXPECT_EQ(Line(), why);
        last = why;
    }
    // A potion with the party's hit points full.
    GameManager::gameSaveData.heal = 1;
    gc().SetHp(GameManager::gameSaveData.playerHP);
    ASSERT_TRUE(TapButton(gc().healBtn));
    EXPECT_EQ(Line(), answers::kFullHp);
    EXPECT_EQ(GameManager::gameSaveData.heal, 1);
    // One that works says nothing.
    RunSeconds(Teacher::kAnswerSeconds + 0.1);
    gc().SetHp(1);
    ASSERT_TRUE(TapButton(gc().healBtn));
    EXPECT_EQ(GameManager::gameSaveData.heal, 0);
    EXPECT_EQ(Line(), "");

    // The skull against a boss: its button stays dimmed, and says why.
    GameManager::gameSaveData.kill = 1;
    LevelData boss;
    boss.level = GameManager::currentLevel;
    boss.enemies.push_back({ObjectTemplate{"SlimeKing"}, Specials::None, EnemieTiers::boss});
    gc().levelData = boss;
    gc().round = 0;
    gc().CreateEnemy();
    RunSeconds(3.0);
    ASSERT_FALSE(gc().killBtn->interactable);
    ASSERT_TRUE(TapButton(gc().killBtn));
    EXPECT_EQ(Line(), answers::kBoss);
    EXPECT_EQ(GameManager::gameSaveData.kill, 1);
}

}  // namespace
}  // namespace lumora::test
