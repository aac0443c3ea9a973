#include "battle/PauseKey.h"

#include "battle/GameplayControl.h"
#include "combat/PausePopupControl.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"

namespace lumora {

namespace {

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

Component::FrameWork PauseKey::QuietFrameWork() const {
    return engine().input().GetKeyDown(Key::Escape) ? FrameWork::Acts : FrameWork::Idle;
}

void PauseKey::Update() {
    if (!engine().input().GetKeyDown(Key::Escape)) return;
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return;

    // A question over the pause popup: Esc answers "No".
    for (const Ref<GameObject>* question : {&gc->giveUpPanel, &gc->restartLevelPanel}) {
        if (Shown(*question)) {
            (*question)->SetActive(false);
            return;
        }
    }
    if (Shown(gc->pausePopup)) {
        if (PausePopupControl* popup = gc->pausePopup->GetComponent<PausePopupControl>()) popup->Continue();
        else gc->Pause(false);
        return;
    }
    if (GameManager::gameState != GameState::PLAYING) return;
    for (const Ref<GameObject>* panel : {&gc->winPopup, &gc->losePopup, &gc->introGO, &gc->swapTut, &gc->iceTut,
                                         &gc->mudTut, &gc->poisonTut, &gc->bleedTut, &gc->witherTut})
        if (Shown(*panel)) return;
    gc->Pause(true);
}

}  // namespace lumora
