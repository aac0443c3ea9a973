#pragma once
#include <cstdint>
#include <string>

#include "data/RecordJson.h"

namespace lumora {

// The main save record: currencies, progress, power-ups, volumes, the shop offer and the
// advertising switch. The member initialisers are the values of a new game.
struct GameSaveData {
    static constexpr const char* kRecordName = "GameSaveData";

    int32_t coin = 500;
    int32_t gem = 5;
    int32_t maxLevel = 1;
    int32_t playerHP = 10;
    int32_t peak = 1;   // reveal-board power-ups
    int32_t match = 1;  // find-next-card power-ups
    int32_t heal = 1;   // full-heal power-ups
    int32_t kill = 1;   // instant-kill power-ups
    float musicVolume = 1.0f;
    float soundEffectVolume = 1.0f;
    std::string shopTime;  // expiry of the current offer as date-time text; empty = none drawn yet
    int32_t currentOffer = 0;
    bool removeAds = false;

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("coin", s.coin);
        v("gem", s.gem);
        v("maxLevel", s.maxLevel);
        v("playerHP", s.playerHP);
        v("peak", s.peak);
        v("match", s.match);
        v("heal", s.heal);
        v("kill", s.kill);
        v("musicVolume", s.musicVolume);
        v("soundEffectVolume", s.soundEffectVolume);
        v("shopTime", s.shopTime);
        v("currentOffer", s.currentOffer);
        v("removeAds", s.removeAds);
    }

    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
};

}  // namespace lumora
