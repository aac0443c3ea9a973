// What the battle screen reads out, in the real play scene: why a battle was lost and the lose
// popup's shape after the continue was used; the timer as minutes and seconds; hit points above
// the full bar; one banner at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <string>

#include "battle/BannerGate.h"
#include "battle/CardTier.h"
#include "battle/HpOverfill.h"
#include "combat/Character.h"
#include "battle/TimerUnits.h"
#include "battle/LoseReason.h"
#include "battle/CardTypeName.h"
#include "data/CardAtkData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "PlayReadyFixture.h"

namespace lumora::test {
namespace {

class ReadoutsTest : public PlayReadyFixture {
protected:
    std::string Reason() {
        GameObject* o = engine().Find("ReasonText");
        return o ? o->GetComponent<Text>()->text : "<none>";
    }
    bool Drawn(const Ref<GameObject>& banner) {
        if (!banner || !banner->activeInHierarchy()) return false;
        const Image* img = banner->GetComponent<Image>();
        return img && img->enabled;
    }
};

struct LossCase {
    const char* name;
    int level;
    int how;  // 0 hit points to 0, 1 the clock runs out, 2 the last turn is missed
    const char* reason;
};
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class LoseReasons : public ReadoutsTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LoseReasons, TheLosePopupSaysWhy) {
    const LossCase c = GetParam();
    StartBoard(c.level);
    switch (c.how) {
        case 0: gc().SetHp(0); break;
        case 1: gc().StartLevelTimer(1); break;
        case 2:
            gc().turnsLeft = 1;
            TapMiss();
            break;
    }
    ASSERT_TRUE(app().RunUntil([this] { return Shown(gc().losePopup); }, 10.0));
    RunFrames(1);
    EXPECT_EQ(Reason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoseReasons,
    ::testing::Values(LossCase{"HitPoints", 2, 0, LoseReason::kOutOfHp},
                      LossCase{"HitPointsInATimedLevel", 3, 0, LoseReason::kOutOfHp},
                      LossCase{"HitPointsInATurnsLevel", 4, 0, LoseReason::kOutOfHp},
                      LossCase{"Time", 3, 1, LoseReason::kOutOfTime},
                      LossCase{"Turns", 4, 2, LoseReason::kOutOfTurns}),
    [](const auto& info) { return std::string(info.param.name); });

// After the level's one continue, the second defeat shows a panel that holds its title, reason
// and buttons with no empty band where the offer was.
TEST_F(ReadoutsTest, SecondDefeatShowsAShortPanelWithoutTheOffer) {
    GameManager::gameSaveData.gem = 10;
    StartBoard(2);
    gc().SetHp(0);
    RunFrames(2);
    GameObject* panel = engine().Find("LosePopup")->FindChild("Panel");
    const float fullHeight = panel->transform.size.y;
    ASSERT_TRUE(Click("ContinueGemButton"));
    RunFrames(2);
    ASSERT_FALSE(Shown(gc().losePopup));
    gc().SetHp(0);
    RunFrames(2);
    ASSERT_TRUE(Shown(gc().losePopup));
    ASSERT_FALSE(Shown(gc().continueGO));
    EXPECT_EQ(Reason(), LoseReason::kOutOfHp);
    const Rect p = panel->WorldRect();
    EXPECT_LT(p.h, fullHeight - 300);
    float lowest = 1e9f, highest = -1e9f;
    for (const char* name : {"Title", "ReasonText", "RestartButton", "GiveUpButton"}) {
        const Rect r = engine().Find("LosePopup")->FindChild(name)->WorldRect();
        EXPECT_GE(r.y, p.y) << name;
        EXPECT_LE(r.y + r.h, p.y + p.h) << name;
        lowest = std::min(lowest, r.y);
        highest = std::max(highest, r.y + r.h);
    }
    // The contents fill the panel: less than 90 units of margin at either end, and no wide
    // empty band between the reason and the buttons.
    EXPECT_LT(lowest - p.y, 90.0f);
    EXPECT_LT(p.y + p.h - highest, 90.0f);
    const Rect why = engine().Find("LosePopup")->FindChild("ReasonText")->WorldRect();
    const Rect restart = engine().Find("LosePopup")->FindChild("RestartButton")->WorldRect();
    const float gap = std::max(why.y - (restart.y + restart.h), restart.y - (why.y + why.h));
    EXPECT_GT(gap, 20.0f);
    EXPECT_LT(gap, 160.0f);
}

struct ModeCase {
    const char* name;
    int level;
    bool units;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class TimerLayout : public ReadoutsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TimerLayout, ATimedCountReadsAsMinutesAndSeconds) {
    const ModeCase c = GetParam();
    StartBoard(c.level);
    RunFrames(2);
    GameObject* units = engine().Find("TimerUnits");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->activeInHierarchy(), c.units);
    const Text* counter = gc().gameModeUICounterText.get();
    ASSERT_NE(counter, nullptr);
    if (!c.units) {
        EXPECT_EQ(counter->align, TextAlign::Center);
        return;
    }
    // The text keeps its form; it stands right-aligned, clear of "min" over "sec".
    EXPECT_TRUE(std::regex_match(counter->text, std::regex("[0-9]+\n[0-9]{2}"))) << counter->text;
    EXPECT_EQ(counter->align, TextAlign::Right);
    EXPECT_EQ(units->FindChild("Minutes")->GetComponent<Text>()->text, "min");
    EXPECT_EQ(units->FindChild("Seconds")->GetComponent<Text>()->text, "sec");
    const Rect t = counter->gameObject()->WorldRect(), u = units->WorldRect(), m = gc().gameModeUI->WorldRect();
    EXPECT_LE(t.x + t.w, u.x);
    EXPECT_LE(u.x + u.w, m.x + m.w);
    EXPECT_GT(units->FindChild("Minutes")->WorldRect().y, units->FindChild("Seconds")->WorldRect().y);
}

INSTANTIATE_TEST_SUITE_P(Modes, TimerLayout,
                         ::testing::Values(ModeCase{"Timed", 3, true}, ModeCase{"Turns", 4, false},
                                           ModeCase{"Standard", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadoutsTest, HitPointsAboveFullShowAsAGoldBandOverTheBar) {
    StartBoard(2);
    const float full = gc().playerHPSlider->maxValue();
    ASSERT_GT(full, 0);
    Image* band = engine().Find("OverHp")->GetComponent<Image>();
    struct Step {
        float hp;
        bool shown;
        float share;
    };
    for (const Step s : {Step{full, false, 0.0f}, Step{full * 1.5f, true, 0.5f}, Step{full * 3.0f, true, 1.0f},
                         Step{full - 1, false, 0.0f}}) {
        gc().SetHp(static_cast<int>(s.hp));
        RunFrames(1);
        EXPECT_EQ(band->enabled, s.shown) << s.hp;
        if (s.shown) {
            EXPECT_NEAR(band->fillAmount, s.share, 0.02f) << s.hp;
        }
        // The bar itself still reads full (or less): the band is what says "more".
        EXPECT_LE(gc().playerHPSlider->value(), full);
    }
}

TEST_F(ReadoutsTest, TheBossBannerAndTheBoardBannerNeverDrawTogether) {
    MarkTutorialsSeen();
    ASSERT_TRUE(StartLevel(Record(50, GameMode::None, {EnemieTiers::boss}, true)));
    RunFrames(1);
    // The boss banner is up for 2.5 s from the monster's creation; play opened after 3 s, so
    // bring it up again as the controller does.
    gc().bossBattleGO->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Drawn(gc().bossBattleGO));
    gc().NoMoreMoves();
    RunFrames(1);
    // The newer banner is drawn, the older waits; the battle still sees both as shown.
    EXPECT_TRUE(Drawn(gc().noMoreMovesText));
    EXPECT_FALSE(Drawn(gc().bossBattleGO));
    EXPECT_TRUE(Shown(gc().bossBattleGO));
    gc().bossBattleGO->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(Drawn(gc().noMoreMovesText));
    // The board is dealt anew after 3 s and its banner goes; a boss banner now draws alone.
    RunSeconds(3.2);
    EXPECT_FALSE(Shown(gc().noMoreMovesText));
    gc().bossBattleGO->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Drawn(gc().bossBattleGO));
    // The board banner coming over the boss banner wins and the boss's text is hidden with it.
    gc().NoMoreMoves();
    RunFrames(1);
    EXPECT_FALSE(gc().bossBattleGO->FindChild("BossText")->GetComponent<Text>()->enabled);
    EXPECT_TRUE(Drawn(gc().noMoreMovesText));
}

// The gold band and the clock's layout sit out quiet frames once they show what they read; a
// change of what they read, or of what they show, has them act again, and then sit out.
TEST_F(ReadoutsTest, TheBandAndTheClockSitOutQuietFramesOnceInPlace) {
    struct Case {
        const char* name;
        const char* holder;  // the object the readout sits on
        void (*change)(Engine& engine, GameplayControl& gc);
    };
    for (const Case c : {Case{"hit points past full", "PlayerHPSlider",
                              [](Engine&, GameplayControl& gc) { gc.SetHp(static_cast<int>(gc.playerHPSlider->maxValue()) + 5); }},
                         Case{"band redrawn by hand", "PlayerHPSlider",
                              [](Engine& e, GameplayControl&) { e.Find("OverHp")->GetComponent<Image>()->fillAmount = 0.5f; }},
                         Case{"count moved", "GameModeUI",
                              [](Engine&, GameplayControl& gc) { gc.gameModeUICounterText->gameObject()->transform.localPosition.x += 4.0f; }},
                         Case{"count realigned", "GameModeUI",
                              [](Engine&, GameplayControl& gc) { gc.gameModeUICounterText->align = TextAlign::Left; }}}) {
        SCOPED_TRACE(c.name);
        StartBoard(3);
        RunFrames(2);
        GameObject* holder = engine().Find(c.holder);
        ASSERT_NE(holder, nullptr);
        const Component* readout = nullptr;
        if (std::string(c.holder) == "GameModeUI")
            readout = holder->GetComponent<TimerUnits>();
        else
            readout = holder->GetComponent<HpOverfill>();
        ASSERT_NE(readout, nullptr);
        EXPECT_EQ(readout->QuietFrameWork(), Component::FrameWork::IdleUntilEvent);
        c.change(engine(), gc());
        EXPECT_EQ(readout->QuietFrameWork(), Component::FrameWork::Animates);
        RunFrames(1);
        EXPECT_EQ(readout->QuietFrameWork(), Component::FrameWork::IdleUntilEvent);
    }
}

// With its banners' drawing as a pass leaves it, the gate sits out quiet frames; a banner
// coming, or a drawing flag switched by anything else, has it act again, and then sit out.
TEST_F(ReadoutsTest, TheBannerGateSitsOutQuietFramesOnlyWhileItsDrawingStands) {
    struct Case {
        const char* name;
        bool bossUp;  // the boss banner shown and settled first
        void (*change)(GameplayControl& gc);
    };
    for (const Case c : {Case{"boss banner shown", false, [](GameplayControl& gc) { gc.bossBattleGO->SetActive(true); }},
                         Case{"board banner shown", false, [](GameplayControl& gc) { gc.NoMoreMoves(); }},
                         Case{"hidden banner's picture off", false,
                              [](GameplayControl& gc) { gc.bossBattleGO->GetComponent<Image>()->enabled = false; }},
                         Case{"drawn banner's text off", true,
                              [](GameplayControl& gc) { gc.bossBattleGO->FindChild("BossText")->GetComponent<Text>()->enabled = false; }},
                         Case{"drawn banner hidden", true, [](GameplayControl& gc) { gc.bossBattleGO->SetActive(false); }}}) {
        SCOPED_TRACE(c.name);
        MarkTutorialsSeen();
        ASSERT_TRUE(StartLevel(Record(50, GameMode::None, {EnemieTiers::boss}, true)));
        RunFrames(1);
        ASSERT_FALSE(Shown(gc().bossBattleGO));
        ASSERT_FALSE(Shown(gc().noMoreMovesText));
        if (c.bossUp) {
            gc().bossBattleGO->SetActive(true);
            RunFrames(1);
            ASSERT_TRUE(Drawn(gc().bossBattleGO));
        }
        const BannerGate* gate = gc().gameObject()->GetComponent<BannerGate>();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->QuietFrameWork(), Component::FrameWork::IdleUntilEvent);
        c.change(gc());
        EXPECT_EQ(gate->QuietFrameWork(), Component::FrameWork::Animates);
        RunFrames(1);
        EXPECT_EQ(gate->QuietFrameWork(), Component::FrameWork::IdleUntilEvent);
    }
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

// Each hero card and the all-heroes card show their pair's damage in the corner, as the card
// table has it now (1 in a new game, more after an upgrade); the others show none.
TEST_F(ReadoutsTest, CardFacesShowTheirDamage) {
    GameManager::cardAtkData = CardAtkData::NewGame();
    GameManager::cardAtkData.WARRIOR2.attack = 4;
    StartBoard(2);
    RunFrames(1);
    int heroCards = 0;
    for (const auto& ref : gc().listCardActive) {
        Card* c = ref.get();
        ASSERT_NE(c, nullptr);
        GameObject* plate = c->gameObject()->FindChild("Face")->FindChild("DamagePlate");
        ASSERT_NE(plate, nullptr);
        const bool hero = c->type() != CardType::SHIELD && c->type() != CardType::HP && c->type() != CardType::X2;
        EXPECT_EQ(plate->activeSelf(), hero) << static_cast<int>(c->type());
        if (!hero) continue;
        ++heroCards;
        const CardData* entry = GameManager::cardAtkData.Find(CardTypeName(c->type()));
        ASSERT_NE(entry, nullptr);
        const std::string expected = std::to_string(entry->attack);
        if (c->type() == CardType::WARRIOR2) {
            EXPECT_EQ(expected, "4");
        } else if (c->type() == CardType::WARRIOR1) {
            EXPECT_EQ(expected, "1");
        }
        EXPECT_EQ(plate->FindChild("Number")->GetComponent<Text>()->text, expected) << static_cast<int>(c->type());
    }
    EXPECT_GE(heroCards, 18);
    // A value changed on the card (a swap carries values along) shows on the next frame.
    Card* any = FindCard(CardType::ARCHER1);
    ASSERT_NE(any, nullptr);
    any->cardValue = 7;
    ASSERT_TRUE(Tap(any->gameObject()));
    GameObject* face = any->gameObject()->FindChild("Face");
    ASSERT_TRUE(app().RunUntil([face] { return face->activeInHierarchy(); }, 1.0));
    EXPECT_EQ(any->gameObject()->FindChild("Face")->FindChild("DamagePlate")->FindChild("Number")->GetComponent<Text>()->text, "7");
}

// What tells two cards of one hero apart, read on a phone 390 px wide (the 1080-unit canvas
// at 0.361 px a unit): the tier numeral and the damage, each on a plate at least 33 canvas units
// tall (12 px) with a figure whose digits are too (the display face's digits are about 0.6 of its
// size); the tier plate in the hero's colour, the damage plate dark, so "I" and "1" never look
// alike; neither on the other cards.
TEST_F(ReadoutsTest, TierAndDamagePlatesAreLargeEnoughToReadOnAPhone) {
    constexpr float kPhonePx = 12.0f, kPxPerUnit = 390.0f / 1080.0f, kDigitShare = 0.6f;
    const float minUnits = kPhonePx / kPxPerUnit;
    StartBoard(2);
    RunFrames(1);
    int checked = 0;
    for (const auto& ref : gc().listCardActive) {
        Card* c = ref.get();
        GameObject* face = c->gameObject()->FindChild("Face");
        GameObject* tier = face->FindChild("TierPlate");
        GameObject* damage = face->FindChild("DamagePlate");
        ASSERT_TRUE(tier && damage);
        const char* numeral = CardTier::NumeralOf(c->type());
        EXPECT_EQ(tier->activeSelf(), numeral != nullptr) << static_cast<int>(c->type());
        if (!numeral) continue;
        ++checked;
        struct Plate {
            GameObject* plate;
            const char* figure;
        };
        for (const Plate& p : {Plate{tier, "Numeral"}, Plate{damage, "Number"}}) {
            SCOPED_TRACE(p.plate->name);
            const Rect r = p.plate->WorldRect();
            EXPECT_GE(r.h, minUnits);
            const Text* t = p.plate->FindChild(p.figure)->GetComponent<Text>();
            const float scale = r.h / p.plate->transform.size.y;
            EXPECT_GE(t->fontSize * scale * kDigitShare, minUnits);
            EXPECT_GE(p.plate->FindChild(p.figure)->transform.size.y, t->fontSize) << "room for the figure unshrunk";
        }
        EXPECT_EQ(tier->FindChild("Numeral")->GetComponent<Text>()->text, numeral);
        EXPECT_EQ(tier->GetComponent<Image>()->color, CardTier::ColourOf(c->type()));
        // Side by side, apart.
        const Rect a = tier->WorldRect(), b = damage->WorldRect();
        EXPECT_LE(a.x + a.w, b.x);
    }
    EXPECT_GE(checked, 18);
    EXPECT_NE(CardTier::ColourOf(CardType::WARRIOR1), CardTier::ColourOf(CardType::ARCHER2));
    EXPECT_NE(CardTier::ColourOf(CardType::ARCHER2), CardTier::ColourOf(CardType::MAGE3));
}

}  // namespace
}  // namespace lumora::test
