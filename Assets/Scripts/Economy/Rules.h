#pragma once

#include <array>

/// The constants of the game's rules. What varies by item or by build is tuning, and belongs to the scene.
namespace game::rules {

// clang-format off
inline constexpr float goldPerRoyalPoint = 1e9f;
inline constexpr float decreeSeconds     = 300;
inline constexpr float decreeFactor      = 1.25f;
inline constexpr int   boostFactor       = 5;
inline constexpr int   buildingsPerAd    = 20;
inline constexpr int   upgradesPerAd     = 10;
inline constexpr float offlineShare      = 0.1f;
// clang-format on

/// The Houses, Farms and Markets with which a run begins once royal upgrade 2 is owned.
inline constexpr std::array headStart{50, 10, 1};

/// The counts at which a kind gains a tile in the town.
inline constexpr std::array townTiers{1, 10, 25, 50, 100};

} // namespace game::rules
