/*
 * Builds the town behind the interface: the landscape, a drifting flock and one hidden picture for
 * each plot in townPlan. Children are drawn in the order they are added, so the flock passes
 * behind the buildings. The tilemapController receives the building counts and a pointer to each
 * tile.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/TownPlan.h"
#include "Assets/Scripts/View/flockMover.h"
#include "Assets/Scripts/View/tilemapController.h"

#include <algorithm>

namespace game {
namespace {

void addFlock(Object& town) {
    constexpr Rect size{0, 0, 72, 36};
    constexpr float secondsOutOfSight = 4;

    Object& flock = town.addChild("flock", size);
    flock.add<platform::Picture>(
        std::vector<std::string>{"Town/flock_1", "Town/flock_2", "Town/flock_3", "Town/flock_2"}, 0.16f);

    // It enters just beyond the right edge and is put back only after it has left on the left, so no jump is seen.
    auto& mover = flock.add<flockMover>();
    mover.fixedXPosition = platform::screenWidth;
    mover.minYPosition = 84;
    mover.maxYPosition = 136;
    mover.moveSpeed = 30;
    // The flock crosses 450 + 72 = 522 units at 30 a second, which takes 17.4 seconds. With the 4
    // seconds out of sight it returns after 21.4.
    mover.resetTime = (platform::screenWidth + size.w) / mover.moveSpeed + secondsOutOfSight;
}

} // namespace

void buildTown(Object& parent, const Cast& cast) {
    Object& town = parent.addChild("town", platform::screenRect);
    town.add<platform::Picture>("Town/landscape");
    addFlock(town);

    auto& map = town.add<tilemapController>();
    map.buildings = &cast.buildings;
    for (const TilePlot& plot : townPlan) {
        const auto kind = static_cast<std::size_t>(plot.kind - 1);
        // Turns the count into its position in townTiers. A tier missing from that list would give
        // an index past the end.
        const auto tier = static_cast<std::size_t>(
            std::find(rules::townTiers.begin(), rules::townTiers.end(), plot.tier) - rules::townTiers.begin());
        Object& tile = town.addChild(tileName(kind, tier), plot.rect);
        tile.add<platform::Picture>(plot.picture());
        tile.setActive(false);
        map.*kindTiles[kind][tier] = &tile;
    }
}

} // namespace game
