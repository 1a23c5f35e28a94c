#pragma once

#include "Assets/Scripts/Economy/Buildings.h"

namespace game {

struct UpgradeKind;

/// The record of the upgrade lines and the owner of their price rule: one line for each building kind, the click
/// upgrade, and the base upgrade, which the production honours but nothing sells.
class Upgrades : public platform::Component {
public:
    int baseUpgrades{};
    float baseUpgradesMultiplier{}; ///< share of the production that each level adds
    int baseUpgradesBasePrice{};
    float baseUpgradesPrice{};

    float clickUpgradesPercentage{}; ///< share of the production per second that a tap adds
    float clickUpgradesMultiplier{}; ///< that share for each level
    float clickUpgradesBasePrice{};
    float clickUpgradesPrice{};
    int clickUpgrades{};

    // clang-format off
    int upgrade1{};  float upgrade1Multiplier{},  upgrade1BasePrice{},  upgrade1Price{};
    int upgrade2{};  float upgrade2Multiplier{},  upgrade2BasePrice{},  upgrade2Price{};
    int upgrade3{};  float upgrade3Multiplier{},  upgrade3BasePrice{},  upgrade3Price{};
    int upgrade4{};  float upgrade4Multiplier{},  upgrade4BasePrice{},  upgrade4Price{};
    int upgrade5{};  float upgrade5Multiplier{},  upgrade5BasePrice{},  upgrade5Price{};
    int upgrade6{};  float upgrade6Multiplier{},  upgrade6BasePrice{},  upgrade6Price{};
    int upgrade7{};  float upgrade7Multiplier{},  upgrade7BasePrice{},  upgrade7Price{};
    int upgrade8{};  float upgrade8Multiplier{},  upgrade8BasePrice{},  upgrade8Price{};
    int upgrade9{};  float upgrade9Multiplier{},  upgrade9BasePrice{},  upgrade9Price{};
    int upgrade10{}; float upgrade10Multiplier{}, upgrade10BasePrice{}, upgrade10Price{};
    // clang-format on

    float multiplier{};      ///< price factor for each level of the building and base upgrades; 1 to 20
    float multiplierClick{}; ///< the same for the click upgrade

    /// The price of the next level: a whole number, or infinity.
    float CalculateUpgradePrice(float baseUpgradePrice, int UpgradesOwned) const;
    float CalculateClickUpgradePrice(float baseUpgradePrice, int UpgradesOwned) const;

    /// All twelve prices from the current levels.
    void calculateAllUpgrades();

    /// What the kind's levels multiply its buildings' output by.
    float outputFactor(const UpgradeKind& kind) const;

private:
    void onCreate() override;
    void onFrame() override;
};

/// The fields of one building kind's upgrade.
struct UpgradeKind {
    std::string_view key; ///< under which the level is saved
    int Upgrades::*level;
    float Upgrades::*factor; ///< on the kind's output, for each level
    float Upgrades::*basePrice;
    float Upgrades::*price;
};

/// In the order of buildingKinds.
inline constexpr std::array<UpgradeKind, kindCount> upgradeKinds{{
    {"upgrade1", &Upgrades::upgrade1, &Upgrades::upgrade1Multiplier, &Upgrades::upgrade1BasePrice,
     &Upgrades::upgrade1Price},
    {"upgrade2", &Upgrades::upgrade2, &Upgrades::upgrade2Multiplier, &Upgrades::upgrade2BasePrice,
     &Upgrades::upgrade2Price},
    {"upgrade3", &Upgrades::upgrade3, &Upgrades::upgrade3Multiplier, &Upgrades::upgrade3BasePrice,
     &Upgrades::upgrade3Price},
    {"upgrade4", &Upgrades::upgrade4, &Upgrades::upgrade4Multiplier, &Upgrades::upgrade4BasePrice,
     &Upgrades::upgrade4Price},
    {"upgrade5", &Upgrades::upgrade5, &Upgrades::upgrade5Multiplier, &Upgrades::upgrade5BasePrice,
     &Upgrades::upgrade5Price},
    {"upgrade6", &Upgrades::upgrade6, &Upgrades::upgrade6Multiplier, &Upgrades::upgrade6BasePrice,
     &Upgrades::upgrade6Price},
    {"upgrade7", &Upgrades::upgrade7, &Upgrades::upgrade7Multiplier, &Upgrades::upgrade7BasePrice,
     &Upgrades::upgrade7Price},
    {"upgrade8", &Upgrades::upgrade8, &Upgrades::upgrade8Multiplier, &Upgrades::upgrade8BasePrice,
     &Upgrades::upgrade8Price},
    {"upgrade9", &Upgrades::upgrade9, &Upgrades::upgrade9Multiplier, &Upgrades::upgrade9BasePrice,
     &Upgrades::upgrade9Price},
    {"upgrade10", &Upgrades::upgrade10, &Upgrades::upgrade10Multiplier, &Upgrades::upgrade10BasePrice,
     &Upgrades::upgrade10Price},
}};

} // namespace game
