#pragma once
#include "platform/core/Component.h"

namespace lumora {

// The lose popup: stops game time each time it is shown. Before its first frame (so once per
// visit to the play scene, however often the party falls) it reports the failure and counts the
// result for the interstitial frequency.
class LosePopupControl : public Component {
public:
    void OnEnable() override;
    void Start() override;
};

}  // namespace lumora
