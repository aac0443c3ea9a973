// What the battle draws and what stands over it: every effect, banner, floating number and
// lesson line is drawn before (so under) every popup and panel of the play scene, whichever
// of them shows. The order is the engine's drawing walk of the real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FirstBattleTeacher.h"
#include "battle/PlayReadyFixture.h"
#include "combat/Character.h"
#include "combat/BleedLoseEffect.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/EnemyBleedLoseEffect.h"
#include "combat/EnemyPoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/WitherLoseEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora::test {
namespace {

class DrawOrderTest : public PlayReadyFixture {
protected:
    // Everything that stands over the battle: its popups and panels.
    std::vector<GameObject*> Overlays() {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>* o :
             {&gc().winPopup, &gc().losePopup, &gc().pausePopup, &gc().giveUpPanel, &gc().restartLevelPanel,
              &gc().leaveLevelPanel, &gc().swapTut, &gc().iceTut, &gc().mudTut, &gc().poisonTut, &gc().bleedTut,
              &gc().witherTut, &gc().introGO})
            if (*o) out.push_back(o->get());
        return out;
    }

    static bool Under(const GameObject* o, const GameObject* top) {
        for (; o; o = o->parent())
            if (o == top) return true;
        return false;
    }
    static const GameObject* RootOf(const GameObject* o) {
        while (o->parent()) o = o->parent();
        return o;
    }
    static bool Draws(const GameObject& o) { return o.GetComponent<Image>() || o.GetComponent<Text>(); }

    // With `shown` on screen: the battle-layer objects drawn after its panel (none expected),
    // and how many were drawn before it.
    std::vector<std::string> DrawnOver(GameObject* shown, int* under) {
        const std::vector<GameObject*> overlays = Overlays();
        const GameObject* panel = shown->FindChild("Panel");
        EXPECT_NE(panel, nullptr) << shown->name;
        std::vector<std::string> over;
        bool past = false;
        *under = 0;
        engine().Walk([&](GameObject& o) {
            if (&o == panel) past = true;
            if (!Draws(o)) return;
            // The scene loader's fade and the other holders' notices stand over every scene.
            if (RootOf(&o)->sortingOrder >= 100) return;
            for (const GameObject* p : overlays)
                if (Under(&o, p)) return;
            if (past) over.push_back(o.name + (o.parent() ? " (under " + o.parent()->name + ")" : " (a root)"));
            else ++*under;
        });
        return over;
    }
};

TEST_F(DrawOrderTest, EveryEffectBannerAndNumberIsDrawnUnderEveryPopupAndPanel) {
    StartBoard(2);
    // The battle layer as busy as it gets: the swap's marks on two cards, a status cloud, all
    // eight floating numbers, both banners and a lesson line.
    gc().SkillChangePos();
    gc().SkillPosionAttack();
    RunFrames(3);
    gc().hpLoseEffect->SetHpLoseValue(12);
    gc().critHpLoseEffect->SetHpLoseValue(3);
    gc().poisonLoseEffect->SetPoisonLoseValue(1);
    gc().bleedLoseEffect->SetBleedLoseValue(1);
    gc().witherLoseEffect->SetWitherLoseValue(1);
    gc().enemyPoisonLoseEffect->SetPoisonLoseValue(1);
    gc().enemyBleedLoseEffect->SetBleedLoseValue(1);
    gc().enemyWitherLoseEffect->SetWitherLoseValue(1);
    gc().noMoreMovesText->SetActive(true);
    int swapMarks = 0;
    engine().Walk([&](GameObject& o) { swapMarks += o.name == "ChangeIcon" ? 1 : 0; });
    ASSERT_EQ(swapMarks, 2) << "the swap marks two cards";

    // The defeat comes while the swap still plays: the reported case.
    gc().SetHp(0);
    RunFrames(2);
    ASSERT_TRUE(gc().losePopup->activeInHierarchy());
    auto everyOverlay = [&](const char* with) {
        for (GameObject* shown : Overlays()) {
            SCOPED_TRACE(std::string(shown->name) + " with " + with);
            const bool was = shown->activeSelf();
            shown->SetActive(true);
            int under = 0;
            EXPECT_EQ(DrawnOver(shown, &under), std::vector<std::string>{});
            EXPECT_GT(under, 100) << "the battle was drawn first";
            shown->SetActive(was);
        }
    };
    // The boss banner and the lesson line share their strip, one at a time.
    gc().bossBattleGO->SetActive(true);
    everyOverlay("the boss banner");
    gc().bossBattleGO->SetActive(false);
    FirstBattleTeacher* teacher = engine().Find("FirstBattleTeacher")->GetComponent<FirstBattleTeacher>();
    teacher->Answer("A line over the battle");
    ASSERT_TRUE(teacher->line->activeInHierarchy());
    everyOverlay("a lesson line");
}

}  // namespace
}  // namespace lumora::test
