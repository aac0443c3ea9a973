#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace lumora {

class GameplayControl;

// What the lose popup says and how it stands. While the popup shows it reads why the battle was
// lost from the controller (the cause it recorded: hit points, the level's clock, its turns) and, each
// frame, fits the panel to what it holds: with the continue offer, or (after the continue of
// the level was used) a shorter panel with only the title, the reason and the two buttons.
class LoseReason : public Component {
public:
    Ref<Text> reasonText;       // (scene)
    Ref<GameObject> panel;      // (scene) the parchment
    Ref<GameObject> title;      // (scene)
    Ref<GameObject> continueGO; // (scene) the continue offer, hidden by the controller once used
    Ref<GameObject> restartButton;
    Ref<GameObject> giveUpButton;

    static constexpr const char* kOutOfHp = "Your party ran out of hit points";
    static constexpr const char* kOutOfTime = "Time ran out";
    static constexpr const char* kOutOfTurns = "You ran out of turns";

    // Why the battle now in `gc` is lost ("" when none of the three holds).
    static std::string Reason(const GameplayControl& gc);

    // In the overlay pass, before the frame is drawn: the popup opens inside the controller's
    // operations (the party's hit points are set to 0 after it opens), so the state is read
    // once the frame's changes are done.
    void OnGUI() override;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void Arrange();
};

}  // namespace lumora
