#pragma once

#include "Assets/Scene/Tuning.h"
#include "platform/scene/Geometry.h"

#include <array>
#include <string>

namespace game {

/// Where one tile of the town stands on the landscape.
struct TilePlot {
    int kind; ///< 1 to 10
    int tier; ///< the count at which the tile appears
    platform::Rect rect;

    std::string picture() const {
        return "Town/" + std::string(tuning::kinds[kind - 1].art) + "_" + std::to_string(tier);
    }
};

/// The fifty tiles from back to front, which is the order in which they are drawn.
/// The landscape has trees and rocks on the plots, which the tiles cover as they appear.
inline constexpr std::array<TilePlot, 50> townPlan{{
    {9, 100, {362, 119, 75, 76}},   // great observatory
    {10, 100, {208, 108, 73, 114}}, // great keep
    {9, 25, {323, 168, 38, 58}},    // armillary sphere
    {10, 50, {159, 146, 59, 80}},   // royal hall
    {9, 1, {361, 210, 45, 43}},     // small dome
    {6, 100, {28, 201, 82, 70}},    // golden gate in the mountain
    {9, 10, {410, 207, 36, 70}},    // stargazer's tower
    {10, 10, {144, 220, 56, 60}},   // west wall and bastion
    {10, 25, {244, 199, 58, 81}},   // east wall and watchtower
    {10, 1, {193, 223, 59, 61}},    // gatehouse
    {9, 50, {325, 262, 64, 43}},    // star library
    {6, 50, {7, 272, 66, 63}},      // stamp mill
    {6, 25, {76, 283, 56, 58}},     // winding tower
    {8, 100, {207, 291, 86, 99}},   // grand guildhall
    {8, 50, {147, 325, 64, 64}},    // pillared exchange
    {4, 100, {379, 309, 64, 89}},   // grand six-sailed mill
    {4, 50, {318, 327, 58, 70}},    // tower mill and flour store
    {6, 10, {4, 353, 66, 48}},      // ore chute
    {6, 1, {69, 361, 62, 44}},      // first tunnel
    {8, 1, {195, 396, 52, 56}},     // guild house
    {8, 10, {144, 393, 54, 60}},    // weigh house
    {8, 25, {247, 385, 48, 69}},    // clock tower
    {4, 1, {317, 402, 43, 55}},     // post mill
    {4, 25, {400, 397, 48, 65}},    // smock mill
    {4, 10, {360, 411, 42, 53}},    // round mill with cloth sails
    {5, 50, {78, 422, 58, 65}},     // armoury
    {5, 100, {3, 406, 78, 86}},     // great foundry
    {2, 100, {341, 463, 96, 59}},   // great farmstead
    {3, 100, {172, 450, 98, 77}},   // great market hall
    {5, 10, {46, 472, 51, 59}},     // farrier
    {5, 1, {87, 495, 56, 60}},      // open forge
    {5, 25, {2, 502, 54, 55}},      // bloomery furnace
    {3, 50, {237, 516, 58, 47}},    // row of shops
    {2, 25, {321, 514, 59, 51}},    // red barn
    {3, 25, {144, 510, 58, 60}},    // striped pavilion
    {2, 50, {383, 519, 66, 54}},    // granary and hay wain
    {2, 1, {320, 570, 61, 53}},     // thatched croft
    {3, 1, {157, 575, 58, 42}},     // fruit stall
    {1, 1, {89, 554, 63, 66}},      // cottage
    {3, 10, {235, 576, 61, 43}},    // cloth and flower stalls
    {2, 10, {382, 573, 66, 51}},    // paddock and byre
    {1, 100, {3, 567, 89, 75}},     // manor
    {7, 25, {337, 630, 73, 56}},    // crane and warehouse
    {1, 10, {68, 631, 74, 61}},     // pair of cottages
    {7, 50, {410, 631, 37, 78}},    // lighthouse
    {1, 25, {5, 633, 62, 78}},      // timbered house
    {7, 10, {317, 682, 51, 53}},    // boathouse
    {7, 1, {304, 745, 58, 39}},     // jetty and rowing boat
    {1, 50, {29, 702, 111, 83}},    // terrace
    {7, 100, {358, 704, 82, 82}},   // great ship
}};

} // namespace game
