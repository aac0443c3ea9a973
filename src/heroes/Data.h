#pragma once
#include <string>

#include "platform/ui/Sprite.h"

namespace lumora {

// Kind of an item of the item database.
enum class Type_ : int {
    torso = 0,
    cape = 1,
    eyes = 2,
    beard = 3,
    mouth = 4,
    eyebrows = 5,
    hair = 6,
    ears = 7,
    earrings = 8,
    mask = 9,
    glasses = 10,
    helment = 11,
};

// One item of the item database: a declared holder that no operation reads.
struct Data {
    int id = 0;
    std::string name;
    Type_ type = Type_::torso;
    Sprite sprite;
    bool unlocked = false;
    std::string atlas;  // the sprite atlas: a sheet's resource path
};

}  // namespace lumora
