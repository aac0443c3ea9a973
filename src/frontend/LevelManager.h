#pragma once
#include <vector>

#include "data/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace lumora {

// Level select's stage pager: one page of level buttons per stage, one page shown at a time,
// next/previous buttons that grey out at the ends. The page being browsed is remembered for the
// whole run (not saved), and the battle reads it to find its level record's folder.
class LevelManager : public Component {
public:
    static inline int& currentStage = GameManager::currentStage;  // the page being browsed

    std::vector<Ref<GameObject>> stages;  // (scene) one page per stage, in stage order
    Ref<Button> nextBtn;                  // (scene)
    Ref<Button> prevBtn;                  // (scene)

    void Start() override;
    void Update() override;

    void NextStage();
    void PreviousStage();

private:
    void ShowPage(int index, bool shown);
};

}  // namespace lumora
