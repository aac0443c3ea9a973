#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace lumora {

enum class TextAlign { Left, Center, Right };
enum class FontFace { Display, Text, TextBold };

// A text label drawn inside its object's rectangle.
class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 48.0f;
    FontFace font = FontFace::Text;
    TextAlign align = TextAlign::Center;
    bool outline = false;  // dark outline (floating numbers, captions over art)
};

}  // namespace lumora
