// The eight floating damage numbers: prefixes, rise times, looks, real time, reuse.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "combat/BleedLoseEffect.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/EnemyBleedLoseEffect.h"
#include "combat/EnemyPoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/WitherLoseEffect.h"
#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

namespace lumora::test {
namespace {

// Each test makes its own numbers through Make and moves time on with app().RunSeconds, because
// the rise and the hiding play out over frames after a setter has returned.
class FloatingNumberTest : public EngineFixture {
public:
    // A hidden number object with its label child "t", as the play scene builds it.
    template <typename T>
    T* Make() {
        // The start point is what the tests measure against: x has to stay at 100 and y has to end
        // at 200 plus kRiseHeight.
        GameObject* o = engine().CreateObject("Number");
        o->transform.localPosition = {100.0f, 200.0f, 0.0f};
        Text* label = o->CreateChild("t")->AddComponent<Text>();
        T* n = o->AddComponent<T>();
        n->t = label;
        // Hidden last, so when a test later finds the object active, it was the setter that
        // switched it on.
        o->SetActive(false);
        return n;
    }
};

// One row of the table below. show builds a fresh number, gives it the value and returns the base
// pointer, so classes with differently named setters run through one loop. rise is in seconds.
struct Kind {
    const char* name;
    std::function<FloatingNumber*(FloatingNumberTest&, int)> show;
    const char* prefix;
    float rise;
    Color color;
};

TEST_F(FloatingNumberTest, EachKindShowsItsPrefixRisesForItsTimeAndHides) {
    // The null pointer passed as tag only carries the type and is never dereferenced. The setter
    // is a member pointer captured by value, so the inner lambda can be stored in the table after
    // this call has returned.
    auto kind = [](auto* tag, auto setter) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return [setter](FloatingNumberTest& f, int v) -> FloatingNumber* {
            T* n = f.Make<T>();
            (n->*setter)(v);
            return n;
        };
    };
    const Kind kinds[] = {
        {"HpLoseEffect", kind((HpLoseEffect*)nullptr, &HpLoseEffect::SetHpLoseValue), "-", 0.5f, Color::Hex(0xF4EEDC)},
        {"CritHpLoseEffect", kind((CritHpLoseEffect*)nullptr, &CritHpLoseEffect::SetHpLoseValue), "Crit -", 0.5f,
         Color::Hex(0xE8B13A)},
        {"PoisonLoseEffect", kind((PoisonLoseEffect*)nullptr, &PoisonLoseEffect::SetPoisonLoseValue), "-", 0.6f,
         Color::Hex(0x6CC24A)},
        {"BleedLoseEffect", kind((BleedLoseEffect*)nullptr, &BleedLoseEffect::SetBleedLoseValue), "-", 0.6f,
         Color::Hex(0xB3122E)},
        {"WitherLoseEffect", kind((WitherLoseEffect*)nullptr, &WitherLoseEffect::SetWitherLoseValue), "-", 0.6f,
         Color::Hex(0x8A5CC7)},
        {"EnemyPoisonLoseEffect", kind((EnemyPoisonLoseEffect*)nullptr, &EnemyPoisonLoseEffect::SetPoisonLoseValue),
         "-", 0.6f, Color::Hex(0x6CC24A)},
        {"EnemyBleedLoseEffect", kind((EnemyBleedLoseEffect*)nullptr, &EnemyBleedLoseEffect::SetBleedLoseValue), "-",
         0.6f, Color::Hex(0xB3122E)},
        {"EnemyWitherLoseEffect", kind((EnemyWitherLoseEffect*)nullptr, &EnemyWitherLoseEffect::SetWitherLoseValue),
         "-", 0.6f, Color::Hex(0x8A5CC7)},
    };
    for (const Kind& k : kinds) {
        // Zero must be shown like any other value: the plain number reads "-0" and the critical
        // one "Crit -0".
        for (int value : {12, 0}) {
            SCOPED_TRACE(testing::Message() << k.name << " " << value);
            FloatingNumber* n = k.show(*this, value);
            GameObject* o = n->gameObject();
            EXPECT_TRUE(o->activeSelf());
            EXPECT_EQ(n->label()->text, std::string(k.prefix) + std::to_string(value));
            EXPECT_EQ(n->label()->color, k.color);
            EXPECT_TRUE(n->label()->outline);
            // The two looks lie 0.05 s either side of the end: a 0.5 s rise is still visible at
            // 0.45 s and hidden at 0.55 s.
            app().RunSeconds(k.rise - 0.05);
            EXPECT_TRUE(o->activeSelf());
            EXPECT_GT(o->transform.localPosition.y, 200.0f);
            app().RunSeconds(0.1);
            EXPECT_FALSE(o->activeSelf());
            // Hiding does not bring the object back down. It stays at the top of its rise, so
            // whoever reuses it has to reset the position first.
            EXPECT_NEAR(o->transform.localPosition.y, 200.0f + FloatingNumber::kRiseHeight, 0.01f);
            EXPECT_EQ(o->transform.localPosition.x, 100.0f);
        }
    }
}

TEST_F(FloatingNumberTest, CriticalNumbersAreLargerThanPlainOnes) {
    EXPECT_GT(CritHpLoseEffect().fontSize, HpLoseEffect().fontSize);
}

TEST_F(FloatingNumberTest, RisesInRealTimeWhileGameTimeStands) {
    HpLoseEffect* n = Make<HpLoseEffect>();
    // Game time is stopped before the value is set, so the 0.5 s rise can finish within the next
    // 0.6 s only if it counts unscaled time.
    engine().time().timeScale = 0.0f;
    n->SetHpLoseValue(7);
    app().RunSeconds(0.6);
    EXPECT_FALSE(n->gameObject()->activeSelf());
    EXPECT_NEAR(n->gameObject()->transform.localPosition.y, 200.0f + FloatingNumber::kRiseHeight, 0.01f);
}

// Two rises overlap here: the first runs from 0 to 0.5 s, the second from 0.3 to 0.8 s. A new
// value does not cancel the rise already running, so the object disappears at 0.5 s.
TEST_F(FloatingNumberTest, SecondRiseOnTheSameObjectIsCutShortByTheFirstOnesEnd) {
    HpLoseEffect* n = Make<HpLoseEffect>();
    GameObject* o = n->gameObject();
    n->SetHpLoseValue(5);
    app().RunSeconds(0.3);
    o->transform.localPosition.y = 200.0f;  // the next caller puts it back on the text
    n->SetHpLoseValue(9);
    EXPECT_EQ(n->label()->text, "-9");
    app().RunSeconds(0.1);
    EXPECT_TRUE(o->activeSelf());
    app().RunSeconds(0.15);  // 0.55 s after the first value, 0.25 s into the second rise
    EXPECT_FALSE(o->activeSelf()) << "the first rise's end hides it";
    // This brings the total to 0.95 s, past the second rise's end at 0.8 s. The hidden object must
    // neither reappear nor stop short of its full height of 100 above the start.
    app().RunSeconds(0.4);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_NEAR(o->transform.localPosition.y, 300.0f, 0.01f) << "the second rise ran on, hidden, to its own end";
}

TEST_F(FloatingNumberTest, MissReplacesTheShownNumberInSteel) {
    HpLoseEffect* n = Make<HpLoseEffect>();
    n->SetHpLoseValue(30);
    n->ShowMiss();
    EXPECT_EQ(n->label()->text, "Miss");
    EXPECT_EQ(n->label()->color, HpLoseEffect::kMissColor);
    // The miss left its own colour on the shared label, so a setter has to write the colour along
    // with the text each time.
    n->SetHpLoseValue(4);
    EXPECT_EQ(n->label()->color, Color::Hex(0xF4EEDC)) << "the next number has its own colour back";
    app().RunSeconds(0.55);
    EXPECT_FALSE(n->gameObject()->activeSelf());
}

TEST_F(FloatingNumberTest, WithoutAWiredLabelTheChildLabelIsUsed) {
    GameObject* o = engine().CreateObject("Number");
    Text* label = o->CreateChild("t")->AddComponent<Text>();
    // The object is already inactive when the component is added, and n->t is never assigned. The
    // setter must still reach the Text on the child.
    o->SetActive(false);
    EnemyPoisonLoseEffect* n = o->AddComponent<EnemyPoisonLoseEffect>();
    n->SetPoisonLoseValue(3);
    EXPECT_EQ(label->text, "-3");
}

}  // namespace
}  // namespace lumora::test
