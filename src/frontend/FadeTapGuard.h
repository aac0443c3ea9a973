#pragma once
#include "platform/core/Component.h"

namespace lumora {

// Sits on the scene loader's full-canvas object, above every scene: while a faded load is under
// way it takes every tap, so no button of the scene being left (or of the next one, before the
// load ends) can act — a second tap on Next would otherwise play a level more.
class FadeTapGuard : public Component {
public:
    bool BlocksRaycasts() const override;
};

}  // namespace lumora
