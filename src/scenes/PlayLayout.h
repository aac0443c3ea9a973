#pragma once

namespace lumora::play_layout {

// Where the areas of the play scene sit on the 1080x1920 canvas (origin at the centre, y up).
// Everything stays inside a 48-unit safe margin: x from -492 to 492, y from -912 to 912.
//
//   912  top row: pause, level caption, mode panel
//   740  level progress: beaten / all, bar, chest
//   662  the notice strip: lesson lines, answers to taps and the boss banner, over no figure
//   ...  battle band: heroes on the left, the monster on the right, standing on kGroundY
//        (their tops at about 620)
//   262  hit-point bars (party with its shield, monster with its turn counter)
//   180  status icons (party under its bar, monster under its bar)
//    70  power-up buttons
//   -7   the board, down to the bottom margin
inline constexpr float kSafeLeft = -492.0f;
inline constexpr float kSafeRight = 492.0f;
inline constexpr float kSafeWidth = 984.0f;
inline constexpr float kSafeBottom = -912.0f;

inline constexpr float kTopRowY = 852.0f;
inline constexpr float kProgressRowY = 740.0f;
inline constexpr float kProgressRowHeight = 72.0f;
inline constexpr float kNoticeY = 662.0f;
inline constexpr float kNoticeHeight = 76.0f;
inline constexpr float kGroundY = 300.0f;  // where the combatants' feet stand
inline constexpr float kBarsY = 262.0f;
inline constexpr float kStatusY = 180.0f;
inline constexpr float kPowerUpsY = 70.0f;
inline constexpr float kBoardTop = -7.0f;

// The party's half and the monster's half of the band.
inline constexpr float kPartyX = -265.0f;
inline constexpr float kMonsterX = 230.0f;

}  // namespace lumora::play_layout
