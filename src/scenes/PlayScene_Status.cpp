// Status icons with their turn counts: the party's (poison, bleeding, withering put on by the
// monster) under the party's bar, the monster's (inflicted by weapons) under its bar.
#include "scenes/PlayLayout.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

GameObject* StatusIcon(GameObject* parent, const char* name, float x, const char* sprite, Ref<Text>& text) {
    GameObject* o = ui::MakeImage(parent, name, {x, 0}, {76, 76}, {sprite, 0})->gameObject();
    text = ui::MakeText(o, std::string(name) + "Text", {30, -24}, {48, 44}, "0", 36.0f);
    text->font = FontFace::Display;
    o->SetActive(false);
    return o;
}

}  // namespace

void PlayScene::BuildStatusIcons(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    using namespace play_layout;
    GameObject* party = ui::Node(canvas, "PartyStatus", {kSafeLeft + 140, kStatusY}, {280, 76});
    gc.poisonIcon = StatusIcon(party, "PoisonIcon", -90, "Icons/Poison", gc.poisonIconText);
    gc.bleedingIcon = StatusIcon(party, "BleedingIcon", 0, "Icons/Bleeding", gc.bleedingIconText);
    gc.witheringIcon = StatusIcon(party, "WitheringIcon", 90, "Icons/Withering", gc.witheringIconText);

    GameObject* enemy = ui::Node(canvas, "EnemyStatus", {kSafeRight - 140, kStatusY}, {280, 76});
    gc.enemyPoisonedIcon = StatusIcon(enemy, "EnemyPoisonedIcon", -90, "Icons/Poison", gc.enemyPoisonedIconText);
    gc.enemyBleedingIcon = StatusIcon(enemy, "EnemyBleedingIcon", 0, "Icons/Bleeding", gc.enemyBleedingIconText);
    gc.enemyWitheringIcon =
        StatusIcon(enemy, "EnemyWitheringIcon", 90, "Icons/Withering", gc.enemyWitheringIconText);
}

}  // namespace lumora
