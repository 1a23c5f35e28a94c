/*
 * Recomputes the rates, shares and prices of the building kinds every frame from the counts, the
 * upgrade levels and the multipliers held by Score. The display rates must come first, because
 * calculateAllBuildings multiplies them by the counts. Only the counts are read from the
 * preferences here.
 */
#include "Assets/Scripts/Economy/Buildings.h"

#include "Assets/Scripts/Economy/Ceiling.h"
#include "Assets/Scripts/Economy/Score.h"
#include "Assets/Scripts/Economy/Upgrades.h"

#include <cmath>
#include <string>

namespace game {

void Buildings::calculateAllBuildings() {
    const float production = require(score, "score").scorePerSecond;
    for (const BuildingKind& kind : buildingKinds) {
        this->*kind.totalRate = capped(this->*kind.displayRate * static_cast<float>(this->*kind.count));
        this->*kind.share = percentOf(this->*kind.totalRate, production);
    }
    updatePrices();
}

// The price compounds: a base price of 100 and a multiplier of 1.5 give 100 with none owned, 150
// with one and 225 with two. The result isn't capped, so it can reach infinity.
float Buildings::priceAt(float basePrice, int count) const {
    return basePrice * std::pow(multiplier, static_cast<float>(count));
}

void Buildings::onCreate() {
    std::string line;
    int number = 0;
    for (const BuildingKind& kind : buildingKinds) {
        this->*kind.count = preferences().getInt(kind.key, this->*kind.count);
        line += line.empty() ? "Building " : ", Building ";
        line += std::to_string(++number) + ": " + std::to_string(this->*kind.count);
    }
    log().info(line);
    updatePrices();
}

void Buildings::onFrame() {
    updateDisplayRates();
    calculateAllBuildings();
}

void Buildings::updateDisplayRates() {
    const Score& hub = require(score, "score");
    const Upgrades& levels = require(upgrades, "upgrades");
    for (std::size_t i = 0; i < kindCount; ++i) {
        const BuildingKind& kind = buildingKinds[i];
        const UpgradeKind& upgrade = upgradeKinds[i];
        // With an upgrade level but no building, the rate of a single building is still worked
        // out; the total stays zero through the count.
        if (this->*kind.count == 0 && levels.*upgrade.level == 0) {
            this->*kind.displayRate = 0;
            continue;
        }
        const float upgraded = this->*kind.baseRate * levels.outputFactor(upgrade);
        const float boosted = (upgraded * hub.royalUpgradeMultiplier) * static_cast<float>(hub.adMultiplier);
        this->*kind.displayRate = capped(hub.royalDecreeMultiplier * boosted);
    }
}

void Buildings::updatePrices() {
    for (const BuildingKind& kind : buildingKinds)
        this->*kind.price = priceAt(this->*kind.basePrice, this->*kind.count);
}

} // namespace game
