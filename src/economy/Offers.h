#pragma once
#include <cstdint>

namespace lumora {

// One timed offer of the shop: a bundle of coins, gems and power-ups (scene data).
struct Offers {
    bool superOffer = false;  // labelled "Super Offer"
    int32_t coins = 0;
    int32_t gems = 0;
    int32_t boardChecker = 0;  // reveal-board power-ups (GameSaveData.peak)
    int32_t findNextCard = 0;  // GameSaveData.match
    int32_t fullHeal = 0;      // GameSaveData.heal
    int32_t instantKill = 0;   // GameSaveData.kill
};

}  // namespace lumora
