#include "battle/TimerUnits.h"

namespace lumora {

bool TimerUnits::Timed() const { return typeText && typeText->text == "Time\nLeft"; }

void TimerUnits::Start() {
    if (Text* t = counterText.get()) baseX_ = t->gameObject()->transform.localPosition.x;
}

Component::FrameWork TimerUnits::QuietFrameWork() const {
    return units && units->activeSelf() != Timed() ? FrameWork::Acts : FrameWork::Animates;
}

void TimerUnits::Update() {
    const bool timed = Timed();
    if (units && units->activeSelf() != timed) units->SetActive(timed);
    if (Text* t = counterText.get()) {
        t->align = timed ? TextAlign::Right : TextAlign::Center;
        t->gameObject()->transform.localPosition.x = baseX_ + (timed ? kTimedShift : 0.0f);
    }
}

}  // namespace lumora
