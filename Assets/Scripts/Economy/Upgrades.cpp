/*
 * Loads the upgrade levels and derives from them the prices, the click share and the output
 * factors. Levels are the only saved state here; the rest is recomputed on each frame, so a level
 * changed elsewhere reaches its price without a further call.
 */
#include "Assets/Scripts/Economy/Upgrades.h"

#include "Assets/Scripts/Persistence/Keys.h"

#include <cmath>
#include <string>

namespace game {
namespace {

/// Unlike the rest of the economy this is in double precision, rounded half to even.
float levelPrice(double multiplier, double basePrice, int levelsOwned) {
    // Level 0 costs the rounded base price. With multiplier 1.25 and base price 2, level 1 gives
    // 2.5, which rounds to the even 2.
    return static_cast<float>(std::nearbyint(std::pow(multiplier, static_cast<double>(levelsOwned)) * basePrice));
}

} // namespace

float Upgrades::CalculateUpgradePrice(float baseUpgradePrice, int UpgradesOwned) const {
    return levelPrice(multiplier, baseUpgradePrice, UpgradesOwned);
}

float Upgrades::CalculateClickUpgradePrice(float baseUpgradePrice, int UpgradesOwned) const {
    return levelPrice(multiplierClick, baseUpgradePrice, UpgradesOwned);
}

void Upgrades::calculateAllUpgrades() {
    for (const UpgradeKind& kind : upgradeKinds)
        this->*kind.price = CalculateUpgradePrice(this->*kind.basePrice, this->*kind.level);
    // The base upgrade shares the building upgrades' multiplier; only the click upgrade has its
    // own.
    baseUpgradesPrice = CalculateUpgradePrice(static_cast<float>(baseUpgradesBasePrice), baseUpgrades);
    clickUpgradesPrice = CalculateClickUpgradePrice(clickUpgradesBasePrice, clickUpgrades);
}

float Upgrades::outputFactor(const UpgradeKind& kind) const {
    // Levels compound: factor 2 at level 3 gives 8, and level 0 gives 1, which leaves the output
    // unchanged.
    return std::pow(this->*kind.factor, static_cast<float>(this->*kind.level));
}

void Upgrades::onCreate() {
    std::string line;
    int number = 0;
    for (const UpgradeKind& kind : upgradeKinds) {
        this->*kind.level = preferences().getInt(kind.key, this->*kind.level);
        line += "Upgrade " + std::to_string(++number) + ": " + std::to_string(this->*kind.level) + ", ";
    }
    baseUpgrades = preferences().getInt(key::baseUpgrades, baseUpgrades);
    clickUpgrades = preferences().getInt(key::clickUpgrades, clickUpgrades);
    log().info(line + "Base Upgrades: " + std::to_string(baseUpgrades) +
               ", Click Upgrades: " + std::to_string(clickUpgrades));
    // The prices depend on the levels, so this must follow the loading.
    calculateAllUpgrades();
}

void Upgrades::onFrame() {
    clickUpgradesPercentage = clickUpgradesMultiplier * static_cast<float>(clickUpgrades);
    calculateAllUpgrades();
}

} // namespace game
