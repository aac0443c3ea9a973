#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace lumora {

// The win popup: each time it is shown it reports the completion, rates the battle with one to
// three stars, plays the victory music, records the level's result and unlocks the next level.
// Before its first frame it counts the result for the interstitial frequency.
class WinPopupControl : public Component {
public:
    std::vector<Ref<Image>> listStars;  // (scene) in display order; three expected

    void OnEnable() override;
    void Start() override;

    // Works out the stars from the party's hit points and shows that many.
    void InitStar();
    int stars() const { return star; }

private:
    int star = 0;
};

}  // namespace lumora
