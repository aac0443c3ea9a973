#include "scenes/MonsterTemplates.h"

#include <string>

#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "combat/CharacterPose.h"
#include "combat/DeathFade.h"
#include "data/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"

namespace lumora {

// Compares the text, not the pointers, from kFirstBoss to the end of kNames, so the bosses must
// stay last in that list. An unknown name gives false.
bool MonsterTemplates::IsBoss(const char* name) {
    for (size_t i = kFirstBoss; i < kNames.size(); ++i)
        if (std::string(kNames[i]) == name) return true;
    return false;
}

namespace {

// The graph the combatant drives: "Attack" and "Hit" play their state once and are set back at
// its end; "Death" holds the death pose.
void BuildGraph(Animator& anim) {
    anim.SetStates({{"idle", 0.0f, "", ""},
                    {"attack", 0.5f, "idle", "attackEnd"},
                    {"hit", 0.3f, "idle", "hitEnd"},
                    {"death", 0.0f, "", ""}});
    // Death names no start state, while attack and hit begin only from idle.
    Animator::Transition toDeath;
    toDeath.to = "death";
    toDeath.boolParam = "Death";
    Animator::Transition toAttack;
    toAttack.from = "idle";
    toAttack.to = "attack";
    toAttack.boolParam = "Attack";
    Animator::Transition toHit;
    toHit.from = "idle";
    toHit.to = "hit";
    toHit.boolParam = "Hit";
    anim.SetTransitions({toDeath, toAttack, toHit});
    Ref<Animator> self(&anim);
    anim.onEvent = [self](const std::string& event) {
        if (!self) return;
        // A flag left true would start the same state again once the animator is back in idle.
        if (event == "attackEnd") self->SetBool("Attack", false);
        if (event == "hitEnd") self->SetBool("Hit", false);
    };
}

}  // namespace

std::string MonsterTemplates::SheetOf(const std::string& name, int stage, const Resources* resources) {
    const std::string own = "Monsters/" + name + "_Stage" + std::to_string(stage);
    if (stage > 0 && resources && resources->Exists(own, ".png")) return own;
    return "Monsters/" + name;
}

void MonsterTemplates::Register(Engine& engine) {
    for (const char* name : kNames) {
        const std::string n = name;
        const bool boss = IsBoss(name);
        engine.RegisterTemplate(n, [n, boss](Engine& e, GameObject* parent) {
            GameObject* o = e.CreateObject(n, parent);
            const float side = boss ? 800.0f : 320.0f;
            o->transform.size = {side, side};
            Image* picture = o->AddComponent<Image>();
            // The stage of the level being fought, for a boss that has a figure of its own there.
            const GameplayControl* gc = GameplayControl::instance.get();
            const int stage = boss && gc ? gc->StageOfLevel(GameManager::currentLevel) + 1 : 0;
            picture->sprite = {SheetOf(n, stage, e.resources()), 0};
            Animator* anim = o->AddComponent<Animator>();
            BuildGraph(*anim);
            Character* c = o->AddComponent<Character>();
            c->isPlayer = false;
            if (const Resources* res = e.resources()) {
                c->attackSFX = res->LoadClip("Audio/enemy_atk");
                c->hitSFX = res->LoadClip("Audio/enemy_hit");
                c->deathSFX = res->LoadClip("Audio/enemy_hit");
            }
            // Shows the animator's state: the pose picture, a lunge towards the heroes, a flinch.
            CharacterPose* pose = o->AddComponent<CharacterPose>();
            pose->animator = anim;
            pose->image = picture;
            pose->facing = -1.0f;
            o->AddComponent<DeathFade>()->animator = anim;  // and the fall when it dies
            return o;
        });
    }
}

}  // namespace lumora
