#pragma once

namespace lumora {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float w = 0.0f;
    float h = 0.0f;
    bool Contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

// Placement of an object relative to its parent, in canvas units (the virtual portrait canvas
// is 1080x1920 with its origin at the centre, x to the right and y up). `size` is the object's
// rectangle around its position, before scaling; 0x0 means it has no area of its own.
struct Transform {
    Vec3 localPosition{};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees, counter-clockwise
    Vec2 size{};
};

}  // namespace lumora
