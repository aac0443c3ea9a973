// The party: three hero figures on the left of the battle band, facing the monster, each drawn
// from its hero record and carrying its combatant; the party's hit-point bar and text, and the
// shield count.
#include "combat/Character.h"
#include "combat/CharacterPose.h"
#include "heroes/CharacterInEditor.h"
#include "heroes/CharacterInEditorFigure.h"
#include "platform/anim/Animator.h"
#include "platform/io/Resources.h"
#include "scenes/PlayLayout.h"
#include "battle/HpOverfill.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

// The figures stand on the band's ground line, side by side, at the art's own size.
constexpr float kFigureScale = 1.0f;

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
    using namespace play_layout;
    // A figure's feet are half its height under its position.
    const float figureY = kGroundY + CharacterInEditorFigure::kHeight * kFigureScale / 2.0f;
    GameObject* party = ui::Node(canvas, "Party", {kPartyX, figureY}, {540, CharacterInEditorFigure::kHeight});
    gc.warrior = MakeHero(engine, party, "Warrior", CharacterType::Warrior, {15, 0}, "player_atk_sword_axe");
    gc.archer = MakeHero(engine, party, "Archer", CharacterType::Archer, {-135, 0}, "player_atk_bow");
    gc.mage = MakeHero(engine, party, "Axeman", CharacterType::Mage, {165, 0}, "player_atk_sword_axe");

    const float barWidth = 372.0f;
    const float barX = kSafeLeft + 6.0f + barWidth / 2.0f;
    ui::MakeImage(canvas, "PlayerHPFrame", {barX, kBarsY}, {barWidth + 12, 64}, {"UI/BarBack", 0});
    Slider* bar = ui::MakeSlider(canvas, "PlayerHPSlider", {barX, kBarsY}, {barWidth, 52}, Color::Hex(0xE0464E));
    gc.playerHPSlider = bar;
    // Hit points past the full bar: a gold band over it, under the number.
    HpOverfill* over = bar->gameObject()->AddComponent<HpOverfill>();
    over->control = Ref<GameplayControl>(&gc);
    over->bar = bar;
    over->band = ui::MakeImage(bar->gameObject(), "OverHp", {0, -13}, {barWidth, 26}, {}, Color::Hex(0xF2C94C));
    over->band->enabled = false;
    gc.tHp = ui::MakeText(bar->gameObject(), "HpText", {0, 0}, {barWidth, 52}, "0", 40.0f);
    gc.tHp->font = FontFace::Display;
    Image* shield = ui::MakeImage(canvas, "ShieldIcon", {barX + barWidth / 2 + 62, kBarsY}, {88, 88}, {"Icons/Shield", 0});
    gc.tShieldLevel = ui::MakeText(shield->gameObject(), "ShieldText", {0, 0}, {70, 60}, "0", 40.0f);
    gc.tShieldLevel->font = FontFace::Display;
}

}  // namespace lumora
