#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace lumora {

// One reward box of the win popup. Reward ids, which also index rewardIcons:
//   0 level coins, 1 level gems, 2 bonus chest of coins, 3 bonus gems, 4 reveal power-up,
//   5 next-card power-up, 6 potion, 7 instant kill, 8 party hit points (shown as "+N").
class RewardItem : public Component {
public:
    static constexpr int kHitPointsId = 8;

    Ref<GameObject> bonusItem;       // the badge of a bonus reward
    Ref<Image> rewardImage;          // shows rewardIcons[RewardID]
    std::vector<Sprite> rewardIcons; // (scene) one picture per reward id
    Ref<Text> rewardAmount;
    Ref<GameObject> collected;       // the mark of a reward collected before
    int RewardID = 0;
    int RewardAmount = 0;
    bool Bonus = false;

    // Fills the box.
    void Reward(int rewardID, bool bonus, int amount, bool _collected);
    // Shows twice the amount; RewardAmount stays as it was.
    void DoubleReward();
    // A collected reward loses its mark; the hit-point box goes away.
    void RecollectReward();

private:
    void ShowAmount(int amount);
};

}  // namespace lumora
