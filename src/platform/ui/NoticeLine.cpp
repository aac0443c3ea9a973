/*
 * Shows a message by activating its object and counts the time down in Update, which deactivates
 * it again.
 */
#include "platform/ui/NoticeLine.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

void NoticeLine::Show(const std::string& text, float seconds) {
    if (Text* t = label.get()) t->text = text;
    left_ = seconds;
    gameObject()->SetActive(true);
}

void NoticeLine::Hide() {
    left_ = 0.0f;
    gameObject()->SetActive(false);
}

bool NoticeLine::showing() const { return gameObject()->activeInHierarchy(); }

const std::string& NoticeLine::text() const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return label ? label->text : kNone;
}

void NoticeLine::Update() {
    left_ -= engine().time().unscaledDeltaTime;
    if (left_ <= 0.0f) Hide();
}

Component::FrameWork NoticeLine::QuietFrameWork() const {
    // Makes the subtraction Update is about to make: with 0.01 left and a 0.02 frame, it hides, so
    // Acts.
    return left_ - engine().time().unscaledDeltaTime <= 0.0f ? FrameWork::Acts : FrameWork::Animates;
}

}  // namespace lumora
