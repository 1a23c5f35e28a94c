/*
 * Maps a building kind and a tier to the scene object that stands for them. The controller has one
 * named field per tile, and kindTiles arranges pointers to those fields by kind and then by tier,
 * so the code can loop over indices. showTiersReached walks one kind's row for as long as the
 * count suffices, and tile turns a pair of indices into an object. The order of the rows must
 * match buildingKinds, and the order within a row must match rules::townTiers, or a count would
 * light up the wrong tile.
 */
#pragma once

#include "Assets/Scripts/Economy/Buildings.h"
#include "Assets/Scripts/Economy/Rules.h"

#include <array>

namespace game {

/// Shows a kind's tile for each tier that its count reaches. While the game runs no tile is hidden again, so the
/// town outlasts an ascension until the next start.
class tilemapController : public platform::Component {
public:
    // clang-format off
    platform::Object *tilemapBuilding1_1{}, *tilemapBuilding1_10{}, *tilemapBuilding1_25{},
                     *tilemapBuilding1_50{}, *tilemapBuilding1_100{};
    // The first number in a name is the kind, counted from 1, and the second is the count that the
    // tier asks for. tileName rebuilds the same name from the indices, so a changed tier needs its
    // fields renamed for the error text to stay right.
    platform::Object *tilemapBuilding2_1{}, *tilemapBuilding2_10{}, *tilemapBuilding2_25{},
                     *tilemapBuilding2_50{}, *tilemapBuilding2_100{};
    platform::Object *tilemapBuilding3_1{}, *tilemapBuilding3_10{}, *tilemapBuilding3_25{},
                     *tilemapBuilding3_50{}, *tilemapBuilding3_100{};
    platform::Object *tilemapBuilding4_1{}, *tilemapBuilding4_10{}, *tilemapBuilding4_25{},
                     *tilemapBuilding4_50{}, *tilemapBuilding4_100{};
    platform::Object *tilemapBuilding5_1{}, *tilemapBuilding5_10{}, *tilemapBuilding5_25{},
                     *tilemapBuilding5_50{}, *tilemapBuilding5_100{};
    // The fields start as null and are set from outside. A null one does no harm until its tier is
    // reached or, at creation, is the first one not reached; then tile passes it to require.
    platform::Object *tilemapBuilding6_1{}, *tilemapBuilding6_10{}, *tilemapBuilding6_25{},
                     *tilemapBuilding6_50{}, *tilemapBuilding6_100{};
    platform::Object *tilemapBuilding7_1{}, *tilemapBuilding7_10{}, *tilemapBuilding7_25{},
                     *tilemapBuilding7_50{}, *tilemapBuilding7_100{};
    platform::Object *tilemapBuilding8_1{}, *tilemapBuilding8_10{}, *tilemapBuilding8_25{},
                     *tilemapBuilding8_50{}, *tilemapBuilding8_100{};
    platform::Object *tilemapBuilding9_1{}, *tilemapBuilding9_10{}, *tilemapBuilding9_25{},
                     *tilemapBuilding9_50{}, *tilemapBuilding9_100{};
    // The last kind, at index 9 of kindTiles. A further kind needs five more fields here and a row
    // in the table, because a row left out would still compile and hold null member pointers.
    platform::Object *tilemapBuilding10_1{}, *tilemapBuilding10_10{}, *tilemapBuilding10_25{},
                     *tilemapBuilding10_50{}, *tilemapBuilding10_100{};
    // clang-format on

    Buildings* buildings{};

private:
    // The one place that hides a tile: for each kind, the first tier not yet reached. If a count
    // rises later, onFrame activates that tile again.
    void onCreate() override;
    // Looks at the counts afresh in each frame, so buying a building needs no call to this class.
    // It activates tiles and hides none, even when a count falls.
    void onFrame() override;

    /// Returns how many tiers the kind has reached.
    std::size_t showTiersReached(std::size_t kind);
    // Neither index is checked, so kind must be below kindCount and tier below the number of
    // tiers. The result of showTiersReached can equal that number and has to be compared first.
    platform::Object& tile(std::size_t kind, std::size_t tier) const;
};

/// The tiles of one kind, in the order of the tiers.
using KindTiles = std::array<platform::Object * tilemapController::*, rules::townTiers.size()>;

/// In the order of buildingKinds.
inline constexpr std::array<KindTiles, kindCount> kindTiles{{
    {&tilemapController::tilemapBuilding1_1, &tilemapController::tilemapBuilding1_10,
     &tilemapController::tilemapBuilding1_25, &tilemapController::tilemapBuilding1_50,
     &tilemapController::tilemapBuilding1_100},
    {&tilemapController::tilemapBuilding2_1, &tilemapController::tilemapBuilding2_10,
     &tilemapController::tilemapBuilding2_25, &tilemapController::tilemapBuilding2_50,
     &tilemapController::tilemapBuilding2_100},
    {&tilemapController::tilemapBuilding3_1, &tilemapController::tilemapBuilding3_10,
     &tilemapController::tilemapBuilding3_25, &tilemapController::tilemapBuilding3_50,
     &tilemapController::tilemapBuilding3_100},
    {&tilemapController::tilemapBuilding4_1, &tilemapController::tilemapBuilding4_10,
     &tilemapController::tilemapBuilding4_25, &tilemapController::tilemapBuilding4_50,
     &tilemapController::tilemapBuilding4_100},
    {&tilemapController::tilemapBuilding5_1, &tilemapController::tilemapBuilding5_10,
     &tilemapController::tilemapBuilding5_25, &tilemapController::tilemapBuilding5_50,
     &tilemapController::tilemapBuilding5_100},
    {&tilemapController::tilemapBuilding6_1, &tilemapController::tilemapBuilding6_10,
     &tilemapController::tilemapBuilding6_25, &tilemapController::tilemapBuilding6_50,
     &tilemapController::tilemapBuilding6_100},
    {&tilemapController::tilemapBuilding7_1, &tilemapController::tilemapBuilding7_10,
     &tilemapController::tilemapBuilding7_25, &tilemapController::tilemapBuilding7_50,
     &tilemapController::tilemapBuilding7_100},
    {&tilemapController::tilemapBuilding8_1, &tilemapController::tilemapBuilding8_10,
     &tilemapController::tilemapBuilding8_25, &tilemapController::tilemapBuilding8_50,
     &tilemapController::tilemapBuilding8_100},
    {&tilemapController::tilemapBuilding9_1, &tilemapController::tilemapBuilding9_10,
     &tilemapController::tilemapBuilding9_25, &tilemapController::tilemapBuilding9_50,
     &tilemapController::tilemapBuilding9_100},
    {&tilemapController::tilemapBuilding10_1, &tilemapController::tilemapBuilding10_10,
     &tilemapController::tilemapBuilding10_25, &tilemapController::tilemapBuilding10_50,
     &tilemapController::tilemapBuilding10_100},
}};

/// The name of a tile's field and of its object; both indices count from 0.
std::string tileName(std::size_t kind, std::size_t tier);

} // namespace game
