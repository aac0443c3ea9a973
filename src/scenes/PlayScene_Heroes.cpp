// The party: three hero figures on the left of the battle band, the party's hit-point bar and
// text, and the shield count.
#include "combat/Character.h"
#include "platform/anim/Animator.h"
#include "platform/io/Resources.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

Character* MakeHero(Engine& engine, GameObject* parent, const std::string& name, Vec2 pos, const char* attackClip) {
    GameObject* o = ui::Node(parent, name, pos, {170, 240});
    o->AddComponent<Animator>();
    Character* c = o->AddComponent<Character>();
    c->isPlayer = true;
    c->animator = o->GetComponent<Animator>();
    if (const Resources* res = engine.resources()) {
        c->attackSFX = res->LoadClip(std::string("Audio/") + attackClip);
        c->hitSFX = res->LoadClip("Audio/player_hit");
        c->deathSFX = res->LoadClip("Audio/player_hit");
    }
    return c;
}

}  // namespace

void PlayScene::BuildHeroes(Engine& engine, GameObject* canvas, GameplayControl& gc) {
    GameObject* party = ui::Node(canvas, "Party", {-270, 380}, {540, 360});
    gc.warrior = MakeHero(engine, party, "Warrior", {-150, 20}, "player_atk_sword_axe");
    gc.archer = MakeHero(engine, party, "Archer", {0, 40}, "player_atk_bow");
    gc.mage = MakeHero(engine, party, "Axeman", {150, 20}, "player_atk_sword_axe");

    Slider* bar = ui::MakeSlider(canvas, "PlayerHPSlider", {-270, 170}, {420, 40}, Color::Hex(0xE0464E));
    gc.playerHPSlider = bar;
    gc.tHp = ui::MakeText(bar->gameObject(), "HpText", {0, 0}, {420, 40}, "0", 34.0f);
    Image* shield = ui::MakeImage(canvas, "ShieldIcon", {-40, 170}, {64, 64}, {"Icons/Shield", 0});
    gc.tShieldLevel = ui::MakeText(shield->gameObject(), "ShieldText", {0, 0}, {64, 64}, "0", 32.0f);
}

}  // namespace lumora
