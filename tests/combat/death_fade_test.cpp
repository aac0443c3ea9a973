// What the monster's picture does as its animator moves, in the real play scene: the hit pose
// and its flinch come back to idle as the graph sets "Hit" back; a killing blow shows the death
// pose, and the picture sinks and dims, then stays so behind the win popup.
#include <gtest/gtest.h>

#include <cmath>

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
