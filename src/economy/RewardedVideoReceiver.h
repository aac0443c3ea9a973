#pragma once
#include "platform/core/Component.h"
#include "platform/core/ServiceSlot.h"

namespace lumora {

// Who is granted a watched rewarded video's reward: the battle (battle/GameplayControl), which
// registers itself when it is created. Advertising control calls the operation the video was
// asked for.
class RewardedVideoReceiver {
public:
    // The battle being fought, or nullptr (the battle was left while the video played).
    static RewardedVideoReceiver* Current() { return slot_.Get(); }
    static void Register(Component& owner, RewardedVideoReceiver& receiver) { slot_.Register(owner, receiver); }

    virtual void DoubleRewards() = 0;            // "Double"
    virtual void RecollectRewards() = 0;         // "Recollect"
    virtual void Continue_Watch_Complete() = 0;  // "Continue"

protected:
    ~RewardedVideoReceiver() = default;

private:
    static inline ServiceSlot<RewardedVideoReceiver> slot_;
};

}  // namespace lumora
