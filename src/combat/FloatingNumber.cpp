#include "combat/FloatingNumber.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

Text* FloatingNumber::label() {
    if (!t) t = gameObject()->GetComponentInChildren<Text>(true);
    return t.get();
}

void FloatingNumber::Rise(const std::string& text, float seconds) {
    GameObject* self = gameObject();
    if (Text* l = label()) {
        l->text = text;
        l->color = color;
        l->fontSize = fontSize;
        l->outline = true;
    }
    self->SetActive(true);
    // The rise is measured in world units: divide by the parents' scale to get local units.
    const float parentScale = self->parent() ? self->parent()->WorldScale().y : 1.0f;
    const float localRise = parentScale != 0.0f ? kRiseHeight / parentScale : kRiseHeight;
    const float target = self->transform.localPosition.y + localRise;
    TweenManager::Options options;
    options.realtime = true;  // also rises while a popup has stopped game time
    options.owner = this;
    Ref<GameObject> object(self);
    engine().tweens().To(self, TweenProperty::PositionY, target, seconds, options, [object] {
        if (GameObject* o = object.get()) o->SetActive(false);
    });
}

}  // namespace lumora
