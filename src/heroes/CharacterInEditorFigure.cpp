#include "heroes/CharacterInEditorFigure.h"

#include "heroes/CharacterInEditor.h"
#include "heroes/CharacterInEditorPart.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace lumora {

namespace {

// Joints of the doll in art pixels, feet at y = 0, y up, facing right.
constexpr float kHipY = 118, kKneeY = 64, kWaistY = 112, kShoulderY = 200, kNeckY = 206;
constexpr float kHipL = -14, kHipR = 14, kShL = -30, kShR = 30;
constexpr float kHandX = kShL - 14, kHandY = kShoulderY - 88;

// Sizes and pivots of the free armour set, used until a sheet says otherwise.
struct Shape {
    Vec2 size;
    Vec2 pivot;
};
constexpr Shape kArm{{30, 56}, {0.5f, 0.12f}};
constexpr Shape kFinger{{18, 16}, {0.5f, 0.4f}};
constexpr Shape kForearm{{28, 54}, {0.5f, 0.1f}};
constexpr Shape kHand{{26, 26}, {0.5f, 0.3f}};
constexpr Shape kLeg{{34, 60}, {0.5f, 0.1f}};
constexpr Shape kPelvis{{76, 48}, {0.5f, 0.3f}};
constexpr Shape kShin{{36, 70}, {0.45f, 0.08f}};
constexpr Shape kSleeve{{40, 38}, {0.5f, 0.35f}};
constexpr Shape kTorso{{84, 104}, {0.5f, 0.92f}};
constexpr Shape kHead{{120, 120}, {0.5f, 0.85f}};
constexpr Shape kMelee{{60, 220}, {0.5f, 0.84f}};
constexpr Shape kLimb{{44, 112}, {0.32f, 0.98f}};
constexpr Shape kRiser{{24, 64}, {0.5f, 0.5f}};

Image* Part(GameObject* parent, const char* name, const Shape& shape, Vec2 joint, float angle = 0.0f,
            bool mirrorY = false) {
    GameObject* o = parent->CreateChild(name);
    Image* img = o->AddComponent<Image>();
    img->raycastTarget = false;
    CharacterInEditorPart* p = o->AddComponent<CharacterInEditorPart>();
    p->joint = joint;
    p->angle = angle;
    p->mirrorY = mirrorY;
    p->fallbackSize = shape.size;
    p->fallbackPivot = shape.pivot;
    p->Fit();
    return img;
}

}  // namespace

void CharacterInEditorFigure::BuildHeroGraph(Animator& anim) {
    anim.SetStates({{"idle", 0.0f, "", ""},
                    {"slash", 0.4f, "idle", "slashEnd"},
                    {"shot", 0.5f, "idle", "shotEnd"},
                    {"hit", 0.3f, "idle", "hitEnd"}});
    auto from = [](const char* to, const char* param) {
        Animator::Transition t;
        t.from = "idle";
        t.to = to;
        t.boolParam = param;
        return t;
    };
    anim.SetTransitions({from("hit", "Hit"), from("slash", "Slash"), from("shot", "SimpleBowShot")});
    Ref<Animator> self(&anim);
    anim.onEvent = [self](const std::string& event) {
        if (!self) return;
        if (event == "slashEnd") self->SetBool("Slash", false);
        if (event == "shotEnd") self->SetBool("SimpleBowShot", false);
        if (event == "hitEnd") self->SetBool("Hit", false);
    };
}

CharacterInEditor* CharacterInEditorFigure::Build(GameObject* parent, const std::string& name, CharacterType type,
                                                  Vec2 pos, float scale) {
    GameObject* root = parent->CreateChild(name);
    root->transform.localPosition = {pos.x, pos.y, 0.0f};
    root->transform.size = {160.0f * scale, kHeight * scale};
    Animator* anim = root->AddComponent<Animator>();
    BuildHeroGraph(*anim);
    CharacterInEditor* fig = root->AddComponent<CharacterInEditor>();
    fig->characterType = type;
    fig->animator = anim;

    // The doll stands on the bottom edge of the figure's rectangle.
    GameObject* rig = root->CreateChild("Rig");
    rig->transform.localPosition = {0.0f, -kHeight * scale * 0.5f, 0.0f};
    rig->transform.localScale = {scale, scale, 1.0f};

    // Drawing order: back arm, legs, body, head and hair, sleeve, front arm with its weapon.
    fig->armR2 = Part(rig, "armR2", kArm, {kShR, kShoulderY}, -0.15f);
    fig->forearmR2 = Part(rig, "forearmR2", kForearm, {kShR + 6, kShoulderY - 44}, -0.35f);
    fig->handR2 = Part(rig, "handR2", kHand, {kShR + 20, kShoulderY - 84});
    // No outfit change reaches this finger: it keeps the free set's bare hand.
    fig->fingerR2 = Part(rig, "fingerR2", kFinger, {kShR + 21, kShoulderY - 90});
    fig->fingerR2->sprite = Sprite{"ArmourSets/Rags1", 2};
    fig->legR2 = Part(rig, "legR2", kLeg, {kHipR, kHipY}, -0.05f);
    fig->shinR2 = Part(rig, "shinR2", kShin, {kHipR + 3, kKneeY}, 0.05f);
    fig->legL2 = Part(rig, "legL2", kLeg, {kHipL, kHipY}, 0.08f);
    fig->shinL2 = Part(rig, "shinL2", kShin, {kHipL - 4, kKneeY}, -0.02f);
    fig->pelvis2 = Part(rig, "pelvis2", kPelvis, {0, kHipY});
    fig->torso2 = Part(rig, "torso2", kTorso, {0, kWaistY});
    Image* head = Part(rig, "head", kHead, {0, kNeckY});
    // Faces in the sheet: 0 warrior, 1 archer, 2 axeman - the hero kinds' own order.
    const int face = static_cast<int>(type);
    head->sprite = Sprite{"Heroes/Head", face >= 0 && face <= 2 ? face : 0};
    fig->hair = Part(rig, "hair", kHead, {0, kNeckY});
    fig->sleeveR2 = Part(rig, "sleeveR2", kSleeve, {kShR, kShoulderY});

    // The bow arm: the bow held out in front at the waist, canted forward, so its upper limb
    // passes in front of the shoulder, clear of the face; the forearm reaches down to it.
    GameObject* bowArm = rig->CreateChild("bowForearm");
    fig->bowForearm = bowArm;
    const Vec2 bowAt{kHandX + 62, kHandY + 6};
    constexpr float kBowCant = 0.42f;
    fig->bowLimb1 = Part(bowArm, "bowLimb1", kLimb, bowAt, kBowCant);
    fig->bowLimb2 = Part(bowArm, "bowLimb2", kLimb, bowAt, kBowCant, true);
    fig->bowRiser = Part(bowArm, "bowRiser", kRiser, bowAt, kBowCant);

    fig->armL2 = Part(rig, "armL2", kArm, {kShL, kShoulderY}, 0.2f);

    fig->forearmL3 = Part(bowArm, "forearmL3", kForearm, {kShL - 9, kShoulderY - 44}, -0.95f);
    fig->handL3 = Part(bowArm, "handL3", kHand, {kHandX + 56, kHandY + 10});
    fig->fingerL3 = Part(bowArm, "fingerL3", kFinger, {kHandX + 58, kHandY + 4});
    // The bow arm draws over the upper arm.
    bowArm->SetAsLastSibling();

    // The melee arm: forearm, the weapon in the hand, the fingers round its grip.
    GameObject* meleeArm = rig->CreateChild("meleeForearm");
    fig->meleeForearm = meleeArm;
    fig->forearmL2 = Part(meleeArm, "forearmL2", kForearm, {kShL - 9, kShoulderY - 44}, 0.3f);
    GameObject* weaponGO = meleeArm->CreateChild("meleeWeaponGO");
    fig->meleeWeaponGO = weaponGO;
    // Held upright in the hand at the side, leaning back: the blade or head rises behind the
    // shoulder, clear of the face.
    fig->meleeWeapon = Part(weaponGO, "meleeWeapon", kMelee, {kHandX, kHandY + 4}, -0.2f);
    fig->handL2 = Part(meleeArm, "handL2", kHand, {kHandX, kHandY});
    fig->fingerL2 = Part(meleeArm, "fingerL2", kFinger, {kHandX + 2, kHandY - 6});

    // Until the record is read only the arm of the hero's weapon kind shows.
    meleeArm->SetActive(type != CharacterType::Archer);
    bowArm->SetActive(type == CharacterType::Archer);
    return fig;
}

}  // namespace lumora
