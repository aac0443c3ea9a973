// The monster's side of the battle band: where monsters appear, its hit-point bar and text,
// its turn counter, the icon naming its special, and the boss banner.
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildMonster(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    gc.monsterPos = ui::Node(canvas, "MonsterPos", {270, 400}, {0, 0});

    Slider* bar = ui::MakeSlider(canvas, "MonsterHPSlider", {270, 170}, {420, 40}, Color::Hex(0x8A1A2E));
    gc.monsterHPSlider = bar;
    gc.tMonsterHp = ui::MakeText(bar->gameObject(), "MonsterHpText", {0, 0}, {420, 40}, "0", 34.0f);
    Image* turn = ui::MakeImage(canvas, "MonsterTurnIcon", {460, 600}, {90, 90}, {"Icons/Turns", 0});
    gc.tMonsterTurnCount = ui::MakeText(turn->gameObject(), "MonsterTurnText", {0, 0}, {90, 90}, "0", 44.0f);

    GameObject* specials = ui::Node(canvas, "SpecialIcons", {460, 480}, {90, 90});
    auto icon = [&](const char* name, const char* sprite) {
        GameObject* o = ui::MakeImage(specials, name, {0, 0}, {90, 90}, {sprite, 0})->gameObject();
        o->SetActive(false);
        return Ref<GameObject>(o);
    };
    gc.enemySwapIcon = icon("EnemySwapIcon", "Icons/SpecialSwap");
    gc.enemyIceIcon = icon("EnemyIceIcon", "Icons/SpecialIce");
    gc.enemyRemoveIcon = icon("EnemyRemoveIcon", "Icons/SpecialMud");
    gc.enemyPoisonIcon = icon("EnemyPoisonIcon", "Icons/SpecialPoison");
    gc.enemyBleedIcon = icon("EnemyBleedIcon", "Icons/SpecialBleed");
    gc.enemyWitherIcon = icon("EnemyWitherIcon", "Icons/SpecialWither");

    GameObject* boss = ui::Node(canvas, "BossBattle", {0, 560}, {900, 160});
    boss->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    ui::MakeText(boss, "BossText", {0, 0}, {880, 140}, "BOSS BATTLE", 80.0f, Color::Hex(0xFF6040));
    boss->SetActive(false);
    gc.bossBattleGO = boss;
}

}  // namespace lumora
