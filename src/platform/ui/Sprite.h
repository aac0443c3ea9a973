#pragma once
#include <string>

namespace lumora {

// A picture: sprite `index` of the sheet at resource path `sheet`.
struct Sprite {
    std::string sheet;
    int index = 0;
    bool Empty() const { return sheet.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.sheet == b.sheet && a.index == b.index; }
};

}  // namespace lumora
