#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace lumora {

class GameplayControl;

// The second line of the "No more moves!" banner: why a new board is coming. Read from the
// board as the banner opens (the stalled cards are still in play then): every pair found, no
// pair left among the cards, or pairs left that only frozen cards could make.
class NoMoreMovesReason : public Component {
public:
    Ref<GameplayControl> control;  // (scene)
    Ref<Text> reasonText;          // (scene)

    static constexpr const char* kAllFound = "Every pair is found: new cards are dealt.";
    static constexpr const char* kNoPairLeft = "No pair is left on the board: new cards are dealt.";
    static constexpr const char* kFrozen = "Frozen cards cannot be turned: new cards are dealt.";

    static std::string Reason(const GameplayControl& gc);
    void OnEnable() override;
};

}  // namespace lumora
