/*
 * Derives the mute state from both sliders on each call, storing no flag that could go stale.
 */
#include "frontend/VolumeMute.h"

namespace lumora {

bool VolumeMute::Silent() const {
    const Slider* m = music.get();
    const Slider* s = sound.get();
    return m && s && m->value() <= 0.0f && s->value() <= 0.0f;
}

void VolumeMute::Toggle() {
    Slider* m = music.get();
    Slider* s = sound.get();
    if (!m || !s) return;
    // Music at 0 with sound at 0.4 is not silent, so both go to 0.
    const float v = Silent() ? 1.0f : 0.0f;
    m->SetValue(v);
    s->SetValue(v);
    Update();
}

void VolumeMute::Update() {
    if (Text* t = label.get(); t && t->text != Caption()) t->text = Caption();
}

Component::FrameWork VolumeMute::QuietFrameWork() const {
    const Text* t = label.get();
    // Acts only while the caption is stale, the one case where Update writes.
    return t && t->text != Caption() ? FrameWork::Acts : FrameWork::IdleUntilEvent;
}

}  // namespace lumora
