#pragma once
#include <string>

#include "data/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace lumora {

class Animator;
class CharacterInEditor;

// Builds a hero figure: an object with an Animator (the hero graph) and a CharacterInEditor,
// over a "Rig" child holding the paper doll - one image per body part, the head, the hair, the
// melee weapon on its forearm and the bow on its own forearm - wired into the figure's fields.
// Feet sit `feet` below the object's position; `scale` sizes the doll (1 = the art's pixels).
// The figure draws itself from its hero record before its first frame (or when OnShow runs).
struct CharacterInEditorFigure {
    // Height of the doll from the feet to the top of the hair, in art pixels.
    static constexpr float kHeight = 312.0f;

    static CharacterInEditor* Build(GameObject* parent, const std::string& name, CharacterType type, Vec2 pos,
                                    float scale = 1.0f);
    // The hero graph: idle, and "slash", "shot" and "hit" played once when "Slash",
    // "SimpleBowShot" or "Hit" is set, which they set back at their end.
    static void BuildHeroGraph(Animator& animator);
};

}  // namespace lumora
