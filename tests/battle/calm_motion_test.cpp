// Calm motion in the real play scene on a manual clock: with it on, a critical hit does not
// shake the battle band, a miss shakes its cards a little, effect pictures are smaller and the
// phone does not vibrate; with it off, all of them as usual. Each case runs both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/BattleFeel.h"
#include "battle/CardFeel.h"
#include "combat/Character.h"
#include "combat/CritHpLoseEffect.h"
#include "PlayReadyFixture.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Motion.h"

namespace lumora::test {
namespace {

struct Way {
    const char* name;
    bool calm;
};
void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

class CalmMotionTest : public PlayReadyFixture, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        auto h = std::make_unique<RecordingHaptics>();
        haptics_ = h.get();
        engine().services()->haptics = std::move(h);
        SetReducedMotion(engine(), GetParam().calm);
        StartBoard(2);
    }
    bool calm() const { return GetParam().calm; }
    BattleFeel& Feel() { return *engine().Find("BattleFeel")->GetComponent<BattleFeel>(); }
    const std::vector<int>& pulses() const { return haptics_->pulses; }
    // The size of the newest effect picture of a sheet on the effects' layer (0x0: none).
    Vec2 NewestSize(const std::string& sheet) {
        Vec2 size{};
        for (const auto& c : BattleFeel::layer->children())
            if (const Image* img = c->GetComponent<Image>(); img && img->sprite.sheet == sheet) size = c->transform.size;
        return size;
    }

private:
    RecordingHaptics* haptics_ = nullptr;
};

TEST_P(CalmMotionTest, ACriticalHitShakesTheBandOnlyWithoutCalmMotion) {
    GameObject* party = engine().Find("Party");
    const Vec3 base = party->transform.localPosition;
    gc().critHpLoseEffect->gameObject()->SetActive(true);
    float moved = 0.0f;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        moved = std::max({moved, std::fabs(party->transform.localPosition.x - base.x),
                          std::fabs(party->transform.localPosition.y - base.y)});
    }
    EXPECT_EQ(Feel().shakes, calm() ? 0 : 1);
    if (calm())
        EXPECT_EQ(moved, 0.0f);
    else
        EXPECT_GT(moved, 1.0f);
    RunSeconds(1.0);
    EXPECT_EQ(party->transform.localPosition.x, base.x);
}

TEST_P(CalmMotionTest, EffectPicturesAreSmallerUnderCalmMotion) {
    gc().SetMonsterHp(gc().monsterHp() - 1);
    RunFrames(2);
    EXPECT_EQ(Feel().sparks, 1);  // the spark is there either way
    const float k = calm() ? kCalmEffectScale : 1.0f;
    EXPECT_FLOAT_EQ(NewestSize("Fx/Spark").x, 170.0f * k);
    EXPECT_FLOAT_EQ(NewestSize("Fx/Spark").y, 170.0f * k);
}

TEST_P(CalmMotionTest, AMissShakesItsCardsLessUnderCalmMotion) {
    Card* a = nullptr;
    Card* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(TapMiss(&a, &b));
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        widest = std::max(widest, std::fabs(b->activeCard->transform.localPosition.x));
    }
    EXPECT_GT(widest, 0.5f);  // it still shakes
    if (calm())
        EXPECT_LE(widest, CardFeel::kShakeUnits * kCalmShakeScale + 1e-4f);
    else
        EXPECT_GT(widest, CardFeel::kShakeUnits * kCalmShakeScale * 1.5f);
    RunSeconds(1.0);
    EXPECT_EQ(b->activeCard->transform.localPosition.x, 0.0f);
}

// A hit on the party and a missed pair each pulse the vibrator once, unless motion is calm.
TEST_P(CalmMotionTest, AHitAndAMissVibrateOnlyWithoutCalmMotion) {
    gc().SetHp(gc().hp() - 3);
    RunFrames(2);
    EXPECT_EQ(Feel().hitPulses, 1);
    ASSERT_NO_FATAL_FAILURE(TapMiss());
    ASSERT_TRUE(app().RunUntil([this] { return Feel().missPulses == 1; }, 2.0));
    RunFrames(2);
    EXPECT_EQ(Feel().missPulses, 1);
    if (calm())
        EXPECT_TRUE(pulses().empty());
    else
        EXPECT_EQ(pulses(), (std::vector<int>{BattleFeel::kHitPulseMs, BattleFeel::kMissPulseMs}));
}

INSTANTIATE_TEST_SUITE_P(Ways, CalmMotionTest, ::testing::Values(Way{"Usual", false}, Way{"Calm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora::test
