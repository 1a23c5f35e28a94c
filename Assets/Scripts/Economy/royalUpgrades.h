#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <string_view>

namespace game {

/// The record of the royal upgrades: for each a flag, owned when exactly 1, and a price in royal points.
class royalUpgrades : public platform::Component {
public:
    // clang-format off
    int royalUpgrade1{}; float royalUpgrade1Price = 1;     ///< offline production
    int royalUpgrade2{}; float royalUpgrade2Price = 100;   ///< a head start after each ascension
    int royalUpgrade3{}; float royalUpgrade3Price = 1e4f;  ///< the royal decree
    int royalUpgrade4{}; float royalUpgrade4Price = 1e6f;  ///< 4 to 7 are only loaded and saved
    int royalUpgrade5{}; float royalUpgrade5Price = 1e8f;
    int royalUpgrade6{}; float royalUpgrade6Price = 1e10f;
    int royalUpgrade7{}; float royalUpgrade7Price = 1e12f;
    // clang-format on

private:
    void onCreate() override;
};

/// The fields of one royal upgrade.
struct RoyalUpgradeKind {
    std::string_view key; ///< under which the flag is saved
    int royalUpgrades::*owned;
    float royalUpgrades::*price;
};

inline constexpr std::array<RoyalUpgradeKind, 7> royalUpgradeKinds{{
    {"royalUpgrade1", &royalUpgrades::royalUpgrade1, &royalUpgrades::royalUpgrade1Price},
    {"royalUpgrade2", &royalUpgrades::royalUpgrade2, &royalUpgrades::royalUpgrade2Price},
    {"royalUpgrade3", &royalUpgrades::royalUpgrade3, &royalUpgrades::royalUpgrade3Price},
    {"royalUpgrade4", &royalUpgrades::royalUpgrade4, &royalUpgrades::royalUpgrade4Price},
    {"royalUpgrade5", &royalUpgrades::royalUpgrade5, &royalUpgrades::royalUpgrade5Price},
    {"royalUpgrade6", &royalUpgrades::royalUpgrade6, &royalUpgrades::royalUpgrade6Price},
    {"royalUpgrade7", &royalUpgrades::royalUpgrade7, &royalUpgrades::royalUpgrade7Price},
}};

} // namespace game
