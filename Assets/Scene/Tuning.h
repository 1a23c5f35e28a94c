/*
 * Collects the prices, yields, growth factors and intervals of the game in one place. The table of
 * kinds is the common base: its order gives each building its number, and the other constants say
 * how prices and output grow from its figures. The assertions at the end stop the build when a
 * price multiplier leaves its range.
 */
#pragma once

#include "Assets/Scripts/Economy/Buildings.h"

#include <array>
#include <string_view>

/// The numbers that set the game's pace. The fixed texts on screen take their figures from here.
namespace game::tuning {

// The position in the table is the building's identity. TilePlot looks up kind - 1 and the
// upgrades page pairs entry i with handler i, so reordering the entries changes what those refer
// to.
struct Kind {
    std::string_view name;
    std::string_view art; ///< how its pictures' file names begin
    float goldPerSecond;
    // At the base figures a House pays for itself in 10 / 0.5 = 20 seconds and a Castle in 40000.
    float price;
    // Ten times the building's price throughout the table.
    float upgradePrice;
};

// clang-format off
inline constexpr std::array<Kind, kindCount> kinds{{
    {"House",       "house",       0.5f,   10,     100},
    {"Farm",        "farm",        4,      100,    1e3f},
    {"Market",      "market",      30,     1e3f,   1e4f},
    {"Windmill",    "windmill",    200,    1e4f,   1e5f},
    {"Smithy",      "smithy",      1200,   1e5f,   1e6f},
    {"Mine",        "mine",        6000,   1e6f,   1e7f},
    {"Harbour",     "harbour",     25000,  1.2e7f, 1.2e8f},
    {"Guildhall",   "guildhall",   80000,  1.5e8f, 1.5e9f},
    {"Observatory", "observatory", 250000, 2e9f,   2e10f},
    {"Castle",      "castle",      750000, 3e10f,  3e11f},
}};

// Each purchase raises the price of its own kind by 18%: a Farm at 100 is followed by one at about
// 118, then 139.
inline constexpr float buildingPriceMultiplier = 1.18f;

inline constexpr float upgradeFactor           = 1.5f;
inline constexpr float upgradePriceMultiplier  = 20;

inline constexpr float clickUpgradePrice       = 500;
inline constexpr float clickUpgradeShare       = 0.01f;
inline constexpr float clickPriceMultiplier    = 20;

inline constexpr float baseUpgradeFactor       = 0.1f;
inline constexpr int   baseUpgradePrice        = 1000;

inline constexpr float boostSeconds            = 60;
inline constexpr int   firstBuildingsBeforeAd  = 20;
inline constexpr int   firstUpgradesBeforeAd   = 10;
inline constexpr float saveInterval            = 10;

inline constexpr const char* webPage           = "https://example.com/coinshire";
inline constexpr const char* feedbackForm      = "https://example.com/coinshire/feedback";
inline constexpr const char* adGameId          = "coinshire";
inline constexpr const char* rewardedAdUnit    = "Brambleward";
// clang-format on

static_assert(buildingPriceMultiplier >= 1 && buildingPriceMultiplier <= 3);
// Both limits are inclusive, and the present value of 20 already lies on the upper one.
static_assert(upgradePriceMultiplier >= 1 && upgradePriceMultiplier <= 20);
static_assert(clickPriceMultiplier >= 1 && clickPriceMultiplier <= 20);

} // namespace game::tuning
