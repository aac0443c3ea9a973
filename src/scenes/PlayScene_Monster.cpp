// The monster's side of the battle band: where monsters appear (standing on the ground line),
// its hit-point bar and text, its turn counter at the bar's end, the icon naming its special
// above that, and the boss banner in the notice strip.
#include "scenes/PlayLayout.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void PlayScene::BuildMonster(Engine& /*engine*/, GameObject* canvas, GameplayControl& gc) {
    using namespace play_layout;
    // A monster's picture is a square whose bottom edge is its feet: the common ones are 320
    // units, so their centre stands 160 above the ground.
    gc.monsterPos = ui::Node(canvas, "MonsterPos", {kMonsterX, kGroundY + 160.0f}, {0, 0});

    const float barWidth = 360.0f;
    const float barX = kSafeRight - 92.0f - barWidth / 2.0f;
    ui::MakeImage(canvas, "MonsterHPFrame", {barX, kBarsY}, {barWidth + 12, 64}, {"UI/BarBack", 0});
    Slider* bar = ui::MakeSlider(canvas, "MonsterHPSlider", {barX, kBarsY}, {barWidth, 52}, Color::Hex(0xB3122E));
    gc.monsterHPSlider = bar;
    gc.tMonsterHp = ui::MakeText(bar->gameObject(), "MonsterHpText", {0, 0}, {barWidth, 52}, "0", 40.0f);
    gc.tMonsterHp->font = FontFace::Display;

    // Turns until the monster strikes.
    Image* turn = ui::MakeImage(canvas, "MonsterTurnIcon", {kSafeRight - 44, kBarsY}, {88, 88}, {"Icons/Turns", 0});
    gc.tMonsterTurnCount = ui::MakeText(turn->gameObject(), "MonsterTurnText", {0, -2}, {70, 60}, "0", 44.0f);
    gc.tMonsterTurnCount->font = FontFace::Display;

    GameObject* specials = ui::Node(canvas, "SpecialIcons", {kSafeRight - 44, kBarsY + 104}, {88, 88});
    auto icon = [&](const char* name, const char* sprite) {
        GameObject* o = ui::MakeImage(specials, name, {0, 0}, {88, 88}, {sprite, 0})->gameObject();
        o->SetActive(false);
        return Ref<GameObject>(o);
    };
    gc.enemySwapIcon = icon("EnemySwapIcon", "Icons/SpecialSwap");
    gc.enemyIceIcon = icon("EnemyIceIcon", "Icons/SpecialIce");
    gc.enemyRemoveIcon = icon("EnemyRemoveIcon", "Icons/SpecialMud");
    gc.enemyPoisonIcon = icon("EnemyPoisonIcon", "Icons/SpecialPoison");
    gc.enemyBleedIcon = icon("EnemyBleedIcon", "Icons/SpecialBleed");
    gc.enemyWitherIcon = icon("EnemyWitherIcon", "Icons/SpecialWither");

    // In the notice strip over the figures, never on them; the lesson lines wait under it.
    GameObject* boss = ui::Node(canvas, "BossBattle", {0, kNoticeY}, {900, kNoticeHeight});
    boss->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    Text* bossText = ui::MakeText(boss, "BossText", {0, 0}, {860, kNoticeHeight - 8}, "BOSS BATTLE", 64.0f,
                                  Color::Hex(0xFF6040));
    bossText->font = FontFace::Display;
    boss->SetActive(false);
    gc.bossBattleGO = boss;
}

}  // namespace lumora
