/*
 * Fills one reward box and keeps its id and base amount for later calls. Reward has to run first,
 * since DoubleReward and RecollectReward work from what it stored.
 */
#include "battle/RewardItem.h"

#include <fmt/format.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace lumora {

void RewardItem::Reward(int rewardID, bool bonus, int amount, bool _collected) {
    RewardID = rewardID;
    RewardAmount = amount;
    Bonus = bonus;
    if (bonusItem) bonusItem->SetActive(bonus);
    if (collected) collected->SetActive(_collected);
    if (rewardImage) {
        // An id outside the list leaves the picture as it was; the amount is still written below.
        if (rewardID >= 0 && rewardID < static_cast<int>(rewardIcons.size()))
            rewardImage->sprite = rewardIcons[static_cast<size_t>(rewardID)];
        else
            Log::Warn("RewardItem: no picture for reward {}", rewardID);
    }
    ShowAmount(amount);
}

// Doubles the stored amount, not the shown one, so with 50 a second call still shows 100.
void RewardItem::DoubleReward() { ShowAmount(RewardAmount * 2); }

void RewardItem::RecollectReward() {
    if (RewardID != kHitPointsId) {
        if (collected) collected->SetActive(false);
        return;
    }
    Log::Write("Delete");
    engine().Destroy(gameObject());
}

void RewardItem::ShowAmount(int amount) {
    if (!rewardAmount) return;
    // Coins and gems (the level's, the chest's, the bonus gems) read with thousands separators;
    // power-ups and hit points are plain counts.
    const bool currency = RewardID >= 0 && RewardID <= 3;
    // An amount of 20 reads "+20" for id 8 and "20" for id 4.
    rewardAmount->text = fmt::format("{}{}", RewardID == kHitPointsId ? "+" : "",
                                     currency ? FormatThousands(amount) : std::to_string(amount));
}

}  // namespace lumora
