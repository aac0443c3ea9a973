#include "battle/LosePopupControl.h"

#include <string>

#include "battle/GameplayControl.h"
#include "economy/AdsControl.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"

namespace lumora {

void LosePopupControl::OnEnable() {
    // Game time stops; real-time sequences (a hit already on its way) still run. The continue
    // path lets it run again.
    engine().time().timeScale = 0.0f;
}

void LosePopupControl::Start() {
    GameplayControl* battle = GameplayControl::instance.get();
    if (battle && battle->levelData) {
        if (Services* s = engine().services(); s && s->analytics)
            s->analytics->CustomEvent("Level " + std::to_string(battle->levelData->level) + " Failed");
    }
    if (AdsControl* ads = AdsControl::instance.get()) ads->CountLevelResult();
}

}  // namespace lumora
