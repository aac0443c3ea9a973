#pragma once
// Small builders for the panels the local platform services draw over the game (the house
// advertisements and the desktop test store): they live below the scenes, so they cannot use
// the scenes' own layout helpers.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace lumora::overlay {

inline const Color kInk = Color::Hex(0x3A2A1A);
inline const Color kLight = Color::Hex(0xF4EEDC);

inline GameObject* Child(GameObject* parent, const char* name, float x, float y, float w, float h) {
    GameObject* o = parent->CreateChild(name);
    o->transform.localPosition = {x, y, 0.0f};
    o->transform.size = {w, h};
    return o;
}

inline Image* AddImage(GameObject* o, const char* sheet, Color color = Color::White()) {
    auto* img = o->AddComponent<Image>();
    if (sheet) img->sprite = Sprite{sheet, 0};
    img->color = color;
    return img;
}

inline Text* AddLabel(GameObject* o, std::string text, float size, Color color, FontFace font = FontFace::Text) {
    auto* t = o->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->font = font;
    return t;
}

}  // namespace lumora::overlay
