/*
 * Keeps up to three displays in step with one slider's filled share. Stale and Update derive their
 * values through the same helpers, so after an Update the exact comparisons in Stale hold and the
 * component can idle until the slider or a display changes.
 */
#include "platform/ui/SliderLook.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

float ShareOf(const Slider& s) { return std::clamp(s.normalizedValue(), 0.0f, 1.0f); }

}  // namespace

void SliderLook::Awake() {
    if (!slider) slider = gameObject()->GetComponent<Slider>();
}

std::string SliderLook::PercentText(float share) {
    const int percent = static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 100.0f));
    return std::to_string(percent) + "%";
}

// Measured from the bar's centre: on a 400 unit bar a share of 0.75 gives (0.75 - 0.5) * 400 =
// 100, and a share of 0 gives -200.
float SliderLook::HandleX(float share, float barWidth) { return (std::clamp(share, 0.0f, 1.0f) - 0.5f) * barWidth; }

bool SliderLook::Stale() const {
    const Slider* s = slider.get();
    if (!s) return false;
    const float share = ShareOf(*s);
    if (const Image* f = fill.get(); f && f->fillAmount != share) return true;
    if (const GameObject* h = handle.get();
        h && h->transform.localPosition.x != HandleX(share, s->gameObject()->transform.size.x))
        return true;
    if (const Text* t = value.get(); t && t->text != PercentText(share)) return true;
    return false;
}

Component::FrameWork SliderLook::QuietFrameWork() const { return Stale() ? FrameWork::Acts : FrameWork::IdleUntilEvent; }

void SliderLook::Update() {
    const Slider* s = slider.get();
    if (!s) return;
    const float share = ShareOf(*s);
    if (Image* f = fill.get()) f->fillAmount = share;
    if (GameObject* h = handle.get()) h->transform.localPosition.x = HandleX(share, s->gameObject()->transform.size.x);
    if (Text* t = value.get()) {
        // Assigned only when the words differ, so an unchanged label is not written.
        std::string text = PercentText(share);
        if (t->text != text) t->text = std::move(text);
    }
}

}  // namespace lumora
