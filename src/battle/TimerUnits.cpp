/*
 * Switches the counter between two looks by comparing the panel's kind with one exact string.
 * Start has to record the count's x first, since both positions are measured from it.
 */
#include "battle/TimerUnits.h"

#include <cstring>

namespace lumora {

bool TimerUnits::Timed() const { return typeText && typeText->text == "Time\nLeft"; }

void TimerUnits::Start() {
    // Read once, so the shift does not add up from frame to frame.
    if (Text* t = counterText.get()) baseX_ = t->gameObject()->transform.localPosition.x;
}

Component::FrameWork TimerUnits::QuietFrameWork() const {
    const bool timed = Timed();
    // Tested first, so a pending units switch reports Acts even when the count must move too.
    if (units && units->activeSelf() != timed) return FrameWork::Acts;
    if (const Text* t = counterText.get()) {
        const float x = CountX(timed);
        if (t->align != (timed ? TextAlign::Right : TextAlign::Center) ||
            std::memcmp(&t->gameObject()->transform.localPosition.x, &x, sizeof x) != 0)
            return FrameWork::Animates;
    }
    return FrameWork::IdleUntilEvent;
}

void TimerUnits::Update() {
    const bool timed = Timed();
    if (units && units->activeSelf() != timed) units->SetActive(timed);
    if (Text* t = counterText.get()) {
        t->align = timed ? TextAlign::Right : TextAlign::Center;
        t->gameObject()->transform.localPosition.x = CountX(timed);
    }
}

}  // namespace lumora
