#pragma once
#include <string>

namespace lumora {

class GameplayControl;

// Why a press of a power-up's button does nothing now, in the player's words, read before the
// press (the press itself may change what it reads). "" when the press will act.
namespace power_up_answers {

enum class PowerUp { Reveal, NextCard, Potion, Kill };

// The button open: no stock left, or a potion with the party's hit points full. (The next card
// with no card up has its own first-time lesson.)
std::string WhyNothing(const GameplayControl& gc, PowerUp which);
// The button dimmed: the kill against a boss, or every power-up resting after a use or at the
// start of the battle.
std::string WhyLocked(const GameplayControl& gc, PowerUp which);

inline constexpr const char* kFullHp = "Your party's hit points are full.";
inline constexpr const char* kResting = "Power-ups rest a moment at the start and after each use.";
inline constexpr const char* kBoss = "The skull has no power over a boss.";

}  // namespace power_up_answers

}  // namespace lumora
