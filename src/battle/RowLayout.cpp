/*
 * Lays out a row in two passes: one measures the shown children, the next walks them from the left
 * edge. InPlace repeats that walk without writing, and its answer decides whether a quiet frame
 * needs the layout.
 */
#include "battle/RowLayout.h"

#include <cstring>

#include "platform/core/GameObject.h"

namespace lumora {

namespace {

// The row's width: its shown children side by side with the spacing between them.
float TotalWidth(const GameObject& row, float spacing, int& shown) {
    float total = 0.0f;
    shown = 0;
    for (const auto& child : row.children()) {
        if (!child->activeSelf()) continue;
        total += child->transform.size.x;
        ++shown;
    }
    // Gaps stand only between neighbours, so a single shown child adds no spacing.
    if (shown > 0) total += spacing * static_cast<float>(shown - 1);
    return total;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void RowLayout::Layout() {
    const GameObject* row = gameObject();
    int shown = 0;
    const float total = TotalWidth(*row, spacing, shown);
    if (shown == 0) return;
    // Children 10 and 20 wide with spacing 4 total 34: x starts at -17 and the centres land at -12
    // and 7.
    float x = -total * 0.5f;
    for (const auto& child : row->children()) {
        if (!child->activeSelf()) continue;
        const float w = child->transform.size.x;
        child->transform.localPosition.x = x + w * 0.5f;
        child->transform.localPosition.y = 0.0f;
        x += w + spacing;
    }
}

bool RowLayout::InPlace() const {
    const GameObject* row = gameObject();
    int shown = 0;
    const float total = TotalWidth(*row, spacing, shown);
    if (shown == 0) return true;
    float x = -total * 0.5f;
    for (const auto& child : row->children()) {
        if (!child->activeSelf()) continue;
        const float w = child->transform.size.x;
        const Vec3& at = child->transform.localPosition;
        // Keep this arithmetic identical to Layout's: a result differing in one bit would report
        // the row as animating after every layout.
        if (!SameBits(at.x, x + w * 0.5f) || !SameBits(at.y, 0.0f)) return false;
        x += w + spacing;
    }
    return true;
}

Component::FrameWork RowLayout::QuietFrameWork() const {
    return InPlace() ? FrameWork::IdleUntilEvent : FrameWork::Animates;
}

}  // namespace lumora
