/*
 * Compares each kind's count with the town's tiers and activates the tiles reached, once at
 * creation and again in each frame.
 */
#include "Assets/Scripts/View/tilemapController.h"

#include "platform/scene/Object.h"

namespace game {

void tilemapController::onCreate() {
    if (!buildings) {
        log().error("Buildings reference is not set!" + object().name());
        return;
    }
    // With every tier reached, the index returned equals the number of tiers and there is no tile
    // to hide, hence the check before tile is called.
    for (std::size_t kind = 0; kind < kindCount; ++kind)
        if (const std::size_t firstUnreached = showTiersReached(kind); firstUnreached < rules::townTiers.size())
            tile(kind, firstUnreached).setActive(false);
}

void tilemapController::onFrame() {
    // The creation step has reported it.
    if (!buildings)
        return;
    for (std::size_t kind = 0; kind < kindCount; ++kind)
        showTiersReached(kind);
}

std::size_t tilemapController::showTiersReached(std::size_t kind) {
    const int count = buildings->*buildingKinds[kind].count;
    // Stops at the first tier above the count, so the tiers must ascend. A count of 30 activates
    // the tiles for 1, 10 and 25 and returns 3, the index of the tier for 50.
    std::size_t tier = 0;
    for (; tier < rules::townTiers.size() && count >= rules::townTiers[tier]; ++tier)
        tile(kind, tier).setActive(true);
    return tier;
}

platform::Object& tilemapController::tile(std::size_t kind, std::size_t tier) const {
    // The name is built only for the error, as this runs fifty times a frame.
    platform::Object* object = this->*kindTiles[kind][tier];
    return object ? *object : require(object, tileName(kind, tier));
}

std::string tileName(std::size_t kind, std::size_t tier) {
    // Kind 0 and tier 2 give tilemapBuilding1_25.
    return "tilemapBuilding" + std::to_string(kind + 1) + "_" + std::to_string(rules::townTiers[tier]);
}

} // namespace game
