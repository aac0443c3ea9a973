#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace lumora {

// A short-lived number that rises from a hit-point text and disappears: the shared part of the
// eight damage-number components. The object is reused for every number of its kind; the caller
// first moves it to the hit-point text concerned, then hands it the value.
class FloatingNumber : public Component {
public:
    // The label that shows the number (set on the object; found among the children otherwise).
    Ref<Text> t;

    // How far a number rises, in canvas units (one world unit).
    static constexpr float kRiseHeight = 100.0f;

    // The look the label takes whenever a value is shown.
    Color color = Color::Hex(0xF4EEDC);
    float fontSize = 64.0f;

    // The label in use (t, or the first text label on the object or below it).
    Text* label();

protected:
    // Writes `text`, shows the object and starts a rise of kRiseHeight over `seconds` of real
    // time; when that rise ends the object is hidden again, whatever started since.
    void Rise(const std::string& text, float seconds);
};

}  // namespace lumora
