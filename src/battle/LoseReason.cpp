#include "battle/LoseReason.h"

#include "battle/GameplayControl.h"

namespace lumora {

namespace {

void PlaceY(const Ref<GameObject>& o, float y) {
    if (GameObject* g = o.get()) g->transform.localPosition.y = y;
}

}  // namespace

std::string LoseReason::Reason(const GameplayControl& gc) {
    // The cause the battle recorded when it was lost.
    switch (gc.lossCause()) {
        case LossCause::HitPoints: return kOutOfHp;
        case LossCause::Time: return kOutOfTime;
        case LossCause::Turns: return kOutOfTurns;
        case LossCause::None: break;
    }
    // Not recorded (a popup shown by other means): what the battle's state says.
    if (gc.hp() <= 0) return kOutOfHp;
    const GameMode mode = gc.levelData ? gc.levelData->gameMode : GameMode::None;
    if (mode == GameMode::Timed) return kOutOfTime;
    if (gc.OutOfTurns()) return kOutOfTurns;
    return {};
}

void LoseReason::OnGUI() {
    const GameplayControl* gc = GameplayControl::instance.get();
    if (Text* t = reasonText.get()) t->text = gc ? Reason(*gc) : std::string();
    Arrange();
}

void LoseReason::Arrange() {
    const bool offer = continueGO && continueGO->activeSelf();
    // Without the offer the panel closes up round the title, the reason and the two buttons.
    // The two rows of buttons (continue, then the ways out) stand close together.
    if (GameObject* p = panel.get()) p->transform.size.y = offer ? 900.0f : 540.0f;
    PlaceY(title, offer ? 340.0f : 170.0f);
    if (Text* t = reasonText.get()) t->gameObject()->transform.localPosition.y = offer ? 245.0f : 75.0f;
    PlaceY(continueGO, 0.0f);
    PlaceY(restartButton, offer ? -270.0f : -170.0f);
    PlaceY(giveUpButton, offer ? -270.0f : -170.0f);
}

}  // namespace lumora
