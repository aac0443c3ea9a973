// The floating damage numbers: one reusable label per kind of loss, hidden until a value is
// shown. The number components go on these objects (combatant effects); each object's child
// "t" is its label.
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildEffects(Engine& /*engine*/, GameObject* canvas, GameplayControl& /*gc*/) {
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
    for (const auto& k : kinds) {
        GameObject* o = ui::Node(layer, k.name, {0, 0}, {300, 90});
        ui::MakeText(o, "t", {0, 0}, {300, 90}, "", 64.0f, Color::Hex(k.color));
        o->SetActive(false);
    }
}

}  // namespace lumora
