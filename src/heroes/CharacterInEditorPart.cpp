#include "heroes/CharacterInEditorPart.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"

namespace lumora {

void CharacterInEditorPart::Fit() {
    GameObject* self = gameObject();
    Vec2 size = fallbackSize;
    Vec2 pivot = fallbackPivot;
    if (const Image* image = self->GetComponent<Image>(); image && !image->sprite.Empty()) {
        if (const Resources* res = engine().resources()) {
            const SpriteSheet* sheet = res->LoadSheet(image->sprite.sheet);
            if (sheet && image->sprite.index >= 0 && image->sprite.index < static_cast<int>(sheet->sprites.size())) {
                const SpriteInfo& s = sheet->sprites[static_cast<size_t>(image->sprite.index)];
                size = {static_cast<float>(s.w), static_cast<float>(s.h)};
                pivot = {s.pivotX, s.pivotY};
            }
        }
    }
    // The sprite's centre seen from its pivot, in screen terms (y down), mirrored if asked,
    // then turned with the part; the engine turns an object about its centre.
    const float cx = (0.5f - pivot.x) * size.x;
    float cy = (0.5f - pivot.y) * size.y;
    if (mirrorY) cy = -cy;
    const float c = std::cos(angle), s = std::sin(angle);
    const float rx = cx * c - cy * s;
    const float ry = cx * s + cy * c;
    self->transform.localPosition = {joint.x + rx, joint.y - ry, 0.0f};
    self->transform.size = size;
    self->transform.localRotation = -angle * 180.0f / 3.14159265f;
    self->transform.localScale.y = mirrorY ? -1.0f : 1.0f;
}

}  // namespace lumora
