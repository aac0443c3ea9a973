#include "battle/PauseKey.h"

#include "battle/GameplayControl.h"
#include "battle/PausePopupControl.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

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
    // A tutorial panel: Esc is its OK, the top-most first (the intro is built over the others),
    // so closing the last one lets game time run again as the OK does.
    for (const Ref<GameObject>* panel : {&gc->introGO, &gc->witherTut, &gc->bleedTut, &gc->poisonTut, &gc->mudTut,
                                         &gc->iceTut, &gc->swapTut}) {
        if (!Shown(*panel)) continue;
        if (GameObject* ok = (*panel)->FindChild("CloseButton"))
            if (Button* b = ok->GetComponent<Button>()) b->Click();
        return;
    }
    if (GameManager::gameState != GameState::PLAYING) return;
    for (const Ref<GameObject>* panel : {&gc->winPopup, &gc->losePopup})
        if (Shown(*panel)) return;
    gc->Pause(true);
}

}  // namespace lumora
