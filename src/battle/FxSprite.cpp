/*
 * Spawn builds a picture object that stands still until its caller sets the motion fields; Update
 * then advances its clock, has Apply derive the whole pose from the progress, and destroys the
 * object at the end.
 */
#include "battle/FxSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Motion.h"

namespace lumora {

FxSprite* FxSprite::Spawn(GameObject* layer, const std::string& sheet, Vec2 size, Vec2 at) {
    if (!layer) return nullptr;
    ++spawned[sheet];
    GameObject* o = layer->CreateChild("Fx");
    const float k = ReducedMotion(layer->engine()) ? kCalmEffectScale : 1.0f;
    o->transform.size = {size.x * k, size.y * k};
    o->transform.localPosition = {at.x, at.y, 0.0f};
    Image* img = o->AddComponent<Image>();
    img->sprite = {sheet, 0};
    img->raycastTarget = false;
    FxSprite* fx = o->AddComponent<FxSprite>();
    fx->from = fx->to = at;
    return fx;
}

void FxSprite::Apply(float t) {
    GameObject* o = gameObject();
    const bool waiting = elapsed_ < delay;
    const float k = std::clamp(t, 0.0f, 1.0f);
    const float x = from.x + (to.x - from.x) * k;
    // The bow is zero at both ends and peaks at exactly arc halfway: 4 * 0.5 * 0.5 = 1.
    const float y = from.y + (to.y - from.y) * k + arc * 4.0f * k * (1.0f - k);
    o->transform.localPosition = {x, y, 0.0f};
    const float s = scaleFrom + (scaleTo - scaleFrom) * k;
    o->transform.localScale = {s, s, 1.0f};
    o->transform.localRotation = rotationFrom + (rotationTo - rotationFrom) * k;
    Image* img = image_.get();
    if (!img) {
        img = o->GetComponent<Image>();
        image_ = img;
    }
    if (img) {
        // During the delay the picture already holds its starting pose but stays invisible.
        img->color.a = waiting ? 0.0f : alphaFrom + (alphaTo - alphaFrom) * k;
    }
}

void FxSprite::Update() {
    const Time& time = engine().time();
    elapsed_ += realTime ? time.unscaledDeltaTime : time.deltaTime;
    // A zero duration jumps to the final pose instead of dividing by zero.
    const float t = duration > 0 ? (elapsed_ - delay) / duration : 1.0f;
    Apply(t);
    if (elapsed_ >= delay + duration) engine().Destroy(gameObject());
}

}  // namespace lumora
