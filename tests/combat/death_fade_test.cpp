// What the monster's picture does as its animator moves, in the real play scene: the hit pose
// and its flinch come back to idle as the graph sets "Hit" back; a killing blow shows the death
// pose, and the picture sinks and dims, then stays so behind the win popup.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CharacterPose.h"
#include "combat/CombatFixture.h"
#include "combat/DeathFade.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace lumora::test {
namespace {

class PoseMotionTest : public CombatFixture {};

TEST_F(PoseMotionTest, HitPoseReturnsToIdleAndDeathSinksAndDims) {
    Start(GameMode::None, 1);
    Character& m = Monster();
    GameObject* o = m.gameObject();
    Image* picture = o->GetComponent<Image>();
    ASSERT_NE(picture, nullptr);
    const float restY = o->transform.localPosition.y;
    const float restX = o->transform.localPosition.x;
    EXPECT_EQ(picture->sprite.index, 0) << "idle pose";

    m.animator->SetBool("Hit", true);
    RunFrames(6);
    EXPECT_EQ(picture->sprite.index, 2) << "hit pose";
    EXPECT_GT(o->transform.localPosition.x, restX) << "the monster flinches away from the heroes";
    RunSeconds(0.5);
    EXPECT_FALSE(m.animator->GetBool("Hit")) << "the graph sets Hit back at the state's end";
    EXPECT_EQ(picture->sprite.index, 0);
    EXPECT_NEAR(o->transform.localPosition.x, restX, 0.01f);
    EXPECT_NEAR(picture->color.a, 1.0f, 0.01f);

    m.InstantDeath(gc().monsterHp());
    ASSERT_TRUE(app().RunUntil([&] { return m.animator->currentState() == "death"; }, 3.0));
    RunSeconds(0.2);
    EXPECT_EQ(picture->sprite.index, 3) << "death pose";
    const float midAlpha = picture->color.a;
    EXPECT_LT(midAlpha, 1.0f);
    EXPECT_GT(midAlpha, DeathFade::kRestAlpha);
    RunSeconds(1.5);
    EXPECT_NEAR(picture->color.a, DeathFade::kRestAlpha, 0.01f) << "the last monster stays dimmed";
    EXPECT_NEAR(o->transform.localPosition.y, restY - DeathFade::kDrop, 4.0f) << "and fallen (a breath aside)";
}

// Every idle figure, heroes and monster, breathes on the game clock, each on top of where it
// stands, frame after frame.
TEST_F(PoseMotionTest, IdleFiguresBreatheTogetherOnTheGameClock) {
    Start(GameMode::None, 1);
    RunSeconds(1.0);
    const std::vector<GameObject*> figures = {Monster().gameObject(), Warrior().gameObject(), Archer().gameObject(),
                                              Axeman().gameObject()};
    const auto breath = [&] {
        const float t = static_cast<float>(engine().time().time);
        return CharacterPose::kBreath * std::sin(2.0f * 3.14159265f * t / 1.6f);
    };
    std::vector<float> rest;
    for (GameObject* o : figures) rest.push_back(o->transform.localPosition.y - breath());
    float low = breath(), high = breath();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        low = std::fmin(low, breath());
        high = std::fmax(high, breath());
        for (size_t i = 0; i < figures.size(); ++i)
            ASSERT_NEAR(figures[i]->transform.localPosition.y - breath(), rest[i], 1e-3f)
                << figures[i]->name << " at frame " << frame;
    }
    EXPECT_GT(high - low, CharacterPose::kBreath) << "the breath moved the figures";
}

TEST(DeathFadeProgress, OnlyTheDeathStateFallsAndItSettles) {
    EXPECT_EQ(DeathFade::Progress("idle", 5.0f), 0.0f);
    EXPECT_EQ(DeathFade::Progress("hit", 0.2f), 0.0f);
    EXPECT_EQ(DeathFade::Progress("death", 0.0f), 0.0f);
    EXPECT_GT(DeathFade::Progress("death", DeathFade::kSeconds / 2), 0.5f) << "quick at first";
    EXPECT_EQ(DeathFade::Progress("death", DeathFade::kSeconds), 1.0f);
    EXPECT_EQ(DeathFade::Progress("death", 10.0f), 1.0f);
}

}  // namespace
}  // namespace lumora::test
