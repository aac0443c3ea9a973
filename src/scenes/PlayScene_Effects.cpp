// The floating damage numbers: one reusable label per kind of loss, hidden until a value is
// shown, rising from just above the bar of the side that lost. The number components go on these objects (combatant effects); each object's child
// "t" is its label.
#include "combat/BleedLoseEffect.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/EnemyBleedLoseEffect.h"
#include "combat/EnemyPoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/WitherLoseEffect.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildEffects(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* layer = ui::Node(canvas, "DamageNumbers", {0, 0}, {0, 0});
    const struct {
        const char* name;
        uint32_t color;
    } kinds[] = {
        {"HpLoseEffect", 0xFFFFFF},          {"CritHpLoseEffect", 0xFFD040},
        {"PoisonLoseEffect", 0x7CD04A},      {"BleedLoseEffect", 0xE0464E},
        {"WitherLoseEffect", 0xB58CFF},      {"EnemyPoisonLoseEffect", 0x7CD04A},
        {"EnemyBleedLoseEffect", 0xE0464E},  {"EnemyWitherLoseEffect", 0xB58CFF},
    };
    // A number's object is put on the hit-point text it rises from; its label starts just above
    // the bar (half the bar's frame and half the label up), so no number is read over a bar.
    constexpr float kLabelHeight = 90.0f;
    constexpr float kOverTheBar = 32.0f + kLabelHeight / 2.0f + 6.0f;
    for (const auto& k : kinds) {
        GameObject* o = ui::Node(layer, k.name, {0, 0}, {300, kLabelHeight});
        ui::MakeText(o, "t", {0, kOverTheBar}, {300, kLabelHeight}, "", 64.0f, Color::Hex(k.color));
        o->SetActive(false);
    }
    // The number components (each takes its look when it shows a value), wired to the controller.
    auto number = [&](const char* name) { return layer->FindChild(name); };
    gc.hpLoseEffect = number("HpLoseEffect")->AddComponent<HpLoseEffect>();
    gc.critHpLoseEffect = number("CritHpLoseEffect")->AddComponent<CritHpLoseEffect>();
    gc.poisonLoseEffect = number("PoisonLoseEffect")->AddComponent<PoisonLoseEffect>();
    gc.bleedLoseEffect = number("BleedLoseEffect")->AddComponent<BleedLoseEffect>();
    gc.witherLoseEffect = number("WitherLoseEffect")->AddComponent<WitherLoseEffect>();
    gc.enemyPoisonLoseEffect = number("EnemyPoisonLoseEffect")->AddComponent<EnemyPoisonLoseEffect>();
    gc.enemyBleedLoseEffect = number("EnemyBleedLoseEffect")->AddComponent<EnemyBleedLoseEffect>();
    gc.enemyWitherLoseEffect = number("EnemyWitherLoseEffect")->AddComponent<EnemyWitherLoseEffect>();
}

}  // namespace lumora
