#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace lumora {

// One piece of a paper-doll hero figure: where its joint sits in the figure (figure units, feet
// at the origin, y up, facing right) and how far it is turned about that joint. Fit() places
// and sizes the object so that the sprite's pivot lands on the joint, from the pixel size and
// pivot that the sprite's sheet lists (or the built-in ones when the sheet is not at hand), so
// another outfit or weapon sheet with other proportions still sits on the same joints.
class CharacterInEditorPart : public Component {
public:
    Vec2 joint{};
    float angle = 0.0f;   // radians, clockwise on screen (the art's convention)
    bool mirrorY = false; // drawn upside down about the joint (the lower bow limb)
    // Used when the sheet does not list the sprite: size in pixels, pivot as fractions from the
    // top-left corner.
    Vec2 fallbackSize{32.0f, 32.0f};
    Vec2 fallbackPivot{0.5f, 0.5f};

    void Fit();
};

}  // namespace lumora
