#pragma once
#include <array>

#include "platform/audio/AudioClip.h"

namespace lumora {

// Sound identifiers; the clip of each is the resource "Audio/<name>".
enum class AudioClipType : int {
    menu_music = 0,
    battle_music = 1,
    win_music = 2,
    player_atk_bow = 3,
    player_atk_sword_axe = 4,
    player_hit = 5,
    enemy_atk = 6,
    enemy_hit = 7,
    player_heal = 8,
    player_shield = 9,
};

inline constexpr std::array<const char*, 10> kAudioClipTypeNames{
    "menu_music", "battle_music", "win_music", "player_atk_bow", "player_atk_sword_axe",
    "player_hit", "enemy_atk", "enemy_hit", "player_heal", "player_shield"};

inline const char* AudioClipTypeName(AudioClipType type) { return kAudioClipTypeNames[static_cast<int>(type)]; }

// One entry of the audio player's clip list.
struct AudioStruct {
    AudioClipType type = AudioClipType::menu_music;
    AudioClipPtr clip;
};

}  // namespace lumora
