#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace lumora {

// A short message that answers a press and goes by itself: Show puts the text on its label and
// shows its object for `seconds` of real time (so a stopped game keeps the same pace); a newer
// message replaces the one on show and starts the time again.
class NoticeLine : public Component {
public:
    Ref<Text> label;  // (scene) on this object or under it

    static constexpr float kSeconds = 2.5f;

    void Show(const std::string& text, float seconds = kSeconds);
    void Hide();
    bool showing() const;
    const std::string& text() const;

    void Update() override;
    FrameWork QuietFrameWork() const override;

private:
    float left_ = 0.0f;
};

}  // namespace lumora
