#pragma once
#include <string>

#include "platform/core/Object.h"

namespace lumora {
class GameObject;
class GameplayControl;
}

namespace lumora::sim {

struct BoardView;

// What the play screen shows, read the way a player reads it: whether an object is on show, the
// stars of the win popup, an open tutorial panel, why a battle was lost, and the board at a
// timeout.
bool Shown(const Ref<GameObject>& o);
int StarsShown(const GameplayControl& gc);
// The tutorial or intro panel showing, if any: game time stands still until it is closed.
GameObject* OpenTutorial(const GameplayControl& gc);
const char* LossCause(const GameplayControl& gc);
// What the board looked like when a battle ran out of time, for whoever looks into it.
std::string DescribeBoard(const GameplayControl& gc, const BoardView& view);

}  // namespace lumora::sim
