#include "battle/RowLayout.h"

#include "platform/core/GameObject.h"

namespace lumora {

void RowLayout::Layout() {
    const GameObject* row = gameObject();
    float total = 0.0f;
    int shown = 0;
    for (const auto& child : row->children()) {
        if (!child->activeSelf()) continue;
        total += child->transform.size.x;
        ++shown;
    }
    if (shown == 0) return;
    total += spacing * static_cast<float>(shown - 1);
    float x = -total * 0.5f;
    for (const auto& child : row->children()) {
        if (!child->activeSelf()) continue;
        const float w = child->transform.size.x;
        child->transform.localPosition.x = x + w * 0.5f;
        child->transform.localPosition.y = 0.0f;
        x += w + spacing;
    }
}

}  // namespace lumora
