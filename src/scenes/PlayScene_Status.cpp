// Status icons with their turn counts: the party's (poison, bleeding, withering put on by the
// monster) under the party's bar, the monster's (inflicted by weapons) under its bar.
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

GameObject* StatusIcon(GameObject* parent, const char* name, float x, const char* sprite, Ref<Text>& text) {
    GameObject* o = ui::MakeImage(parent, name, {x, 0}, {70, 70}, {sprite, 0})->gameObject();
    text = ui::MakeText(o, std::string(name) + "Text", {22, -22}, {40, 40}, "0", 30.0f);
    o->SetActive(false);
    return o;
}

}  // namespace

void PlayScene::BuildStatusIcons(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    GameObject* party = ui::Node(canvas, "PartyStatus", {-270, 110}, {420, 70});
    gc.poisonIcon = StatusIcon(party, "PoisonIcon", -80, "Icons/Poison", gc.poisonIconText);
    gc.bleedingIcon = StatusIcon(party, "BleedingIcon", 0, "Icons/Bleeding", gc.bleedingIconText);
    gc.witheringIcon = StatusIcon(party, "WitheringIcon", 80, "Icons/Withering", gc.witheringIconText);

    GameObject* enemy = ui::Node(canvas, "EnemyStatus", {270, 110}, {420, 70});
    gc.enemyPoisonedIcon = StatusIcon(enemy, "EnemyPoisonedIcon", -80, "Icons/Poison", gc.enemyPoisonedIconText);
    gc.enemyBleedingIcon = StatusIcon(enemy, "EnemyBleedingIcon", 0, "Icons/Bleeding", gc.enemyBleedingIconText);
    gc.enemyWitheringIcon =
        StatusIcon(enemy, "EnemyWitheringIcon", 80, "Icons/Withering", gc.enemyWitheringIconText);
}

}  // namespace lumora
