// The party: three hero figures on the left of the battle band, facing the monster, each drawn
// from its hero record and carrying its combatant; the party's hit-point bar and text, and the
// shield count.
#include "combat/Character.h"
#include "combat/CharacterPose.h"
#include "heroes/CharacterInEditor.h"
#include "heroes/CharacterInEditorFigure.h"
#include "platform/anim/Animator.h"
#include "platform/io/Resources.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

// The figures stand on one ground line, the archer a step behind the melee heroes.
constexpr float kFigureScale = 1.15f;

Character* MakeHero(Engine& engine, GameObject* party, const std::string& name, CharacterType type, Vec2 pos,
                    const char* attackClip) {
    CharacterInEditor* figure = CharacterInEditorFigure::Build(party, name, type, pos, kFigureScale);
    GameObject* o = figure->gameObject();
    Character* c = o->AddComponent<Character>();
    c->isPlayer = true;
    c->animator = figure->animator;
    if (const Resources* res = engine.resources()) {
        c->attackSFX = res->LoadClip(std::string("Audio/") + attackClip);
        c->hitSFX = res->LoadClip("Audio/player_hit");
        c->deathSFX = res->LoadClip("Audio/player_hit");
    }
    CharacterPose* pose = o->AddComponent<CharacterPose>();
    pose->animator = figure->animator;
    pose->facing = 1.0f;
    return c;
}

}  // namespace

void PlayScene::BuildHeroes(Engine& engine, GameObject* canvas, GameplayControl& gc) {
    GameObject* party = ui::Node(canvas, "Party", {-270, 380}, {540, 360});
    gc.warrior = MakeHero(engine, party, "Warrior", CharacterType::Warrior, {-40, 10}, "player_atk_sword_axe");
    gc.archer = MakeHero(engine, party, "Archer", CharacterType::Archer, {-180, 30}, "player_atk_bow");
    gc.mage = MakeHero(engine, party, "Axeman", CharacterType::Mage, {100, 0}, "player_atk_sword_axe");

    Slider* bar = ui::MakeSlider(canvas, "PlayerHPSlider", {-270, 170}, {420, 40}, Color::Hex(0xE0464E));
    gc.playerHPSlider = bar;
    gc.tHp = ui::MakeText(bar->gameObject(), "HpText", {0, 0}, {420, 40}, "0", 34.0f);
    Image* shield = ui::MakeImage(canvas, "ShieldIcon", {-40, 170}, {64, 64}, {"Icons/Shield", 0});
    gc.tShieldLevel = ui::MakeText(shield->gameObject(), "ShieldText", {0, 0}, {64, 64}, "0", 32.0f);
}

}  // namespace lumora
