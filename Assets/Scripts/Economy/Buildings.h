#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

class Score;
class Upgrades;

inline constexpr std::size_t kindCount = 10;

/// The record of the ten building kinds: how many the player owns, and the prices, rates and shares that follow.
/// It neither produces nor sells; see Score and ButtonScore.
class Buildings : public platform::Component {
public:
    Score* score{};
    Upgrades* upgrades{};

    // BuildingKind says what each of a kind's seven fields holds.
    // clang-format off
    int   building1{};
    float building1Score{}, building1BasePrice{}, building1Price{}, building1GPS{}, building1TotalScore{}, building1Percentage{};
    int   building2{};
    float building2Score{}, building2BasePrice{}, building2Price{}, building2GPS{}, building2TotalScore{}, building2Percentage{};
    int   building3{};
    float building3Score{}, building3BasePrice{}, building3Price{}, building3GPS{}, building3TotalScore{}, building3Percentage{};
    int   building4{};
    float building4Score{}, building4BasePrice{}, building4Price{}, building4GPS{}, building4TotalScore{}, building4Percentage{};
    int   building5{};
    float building5Score{}, building5BasePrice{}, building5Price{}, building5GPS{}, building5TotalScore{}, building5Percentage{};
    int   building6{};
    float building6Score{}, building6BasePrice{}, building6Price{}, building6GPS{}, building6TotalScore{}, building6Percentage{};
    int   building7{};
    float building7Score{}, building7BasePrice{}, building7Price{}, building7GPS{}, building7TotalScore{}, building7Percentage{};
    int   building8{};
    float building8Score{}, building8BasePrice{}, building8Price{}, building8GPS{}, building8TotalScore{}, building8Percentage{};
    int   building9{};
    float building9Score{}, building9BasePrice{}, building9Price{}, building9GPS{}, building9TotalScore{}, building9Percentage{};
    int   building10{};
    float building10Score{}, building10BasePrice{}, building10Price{}, building10GPS{}, building10TotalScore{}, building10Percentage{};
    // clang-format on

    /// The factor by which a kind's price grows with each building owned; 1 to 3.
    float multiplier{};

    /// Totals, shares and prices from the current counts. The display rates stay as the last frame left them.
    void calculateAllBuildings();

    /// The price of the next building when `count` are owned; fractions are kept.
    float priceAt(float basePrice, int count) const;

private:
    void onCreate() override;
    void onFrame() override;

    void updateDisplayRates();
    void updatePrices();
};

/// The fields of one building kind, so that a rule is written once for all ten.
struct BuildingKind {
    std::string_view key; ///< under which the count is saved
    int Buildings::*count;
    float Buildings::*baseRate; ///< gold per second of one building, before upgrades and multipliers
    float Buildings::*basePrice;
    float Buildings::*price;
    float Buildings::*displayRate; ///< gold per second of one building, as it is now
    float Buildings::*totalRate;
    float Buildings::*share; ///< of the production, in percent
};

inline constexpr std::array<BuildingKind, kindCount> buildingKinds{{
    {"building1", &Buildings::building1, &Buildings::building1Score, &Buildings::building1BasePrice,
     &Buildings::building1Price, &Buildings::building1GPS, &Buildings::building1TotalScore,
     &Buildings::building1Percentage},
    {"building2", &Buildings::building2, &Buildings::building2Score, &Buildings::building2BasePrice,
     &Buildings::building2Price, &Buildings::building2GPS, &Buildings::building2TotalScore,
     &Buildings::building2Percentage},
    {"building3", &Buildings::building3, &Buildings::building3Score, &Buildings::building3BasePrice,
     &Buildings::building3Price, &Buildings::building3GPS, &Buildings::building3TotalScore,
     &Buildings::building3Percentage},
    {"building4", &Buildings::building4, &Buildings::building4Score, &Buildings::building4BasePrice,
     &Buildings::building4Price, &Buildings::building4GPS, &Buildings::building4TotalScore,
     &Buildings::building4Percentage},
    {"building5", &Buildings::building5, &Buildings::building5Score, &Buildings::building5BasePrice,
     &Buildings::building5Price, &Buildings::building5GPS, &Buildings::building5TotalScore,
     &Buildings::building5Percentage},
    {"building6", &Buildings::building6, &Buildings::building6Score, &Buildings::building6BasePrice,
     &Buildings::building6Price, &Buildings::building6GPS, &Buildings::building6TotalScore,
     &Buildings::building6Percentage},
    {"building7", &Buildings::building7, &Buildings::building7Score, &Buildings::building7BasePrice,
     &Buildings::building7Price, &Buildings::building7GPS, &Buildings::building7TotalScore,
     &Buildings::building7Percentage},
    {"building8", &Buildings::building8, &Buildings::building8Score, &Buildings::building8BasePrice,
     &Buildings::building8Price, &Buildings::building8GPS, &Buildings::building8TotalScore,
     &Buildings::building8Percentage},
    {"building9", &Buildings::building9, &Buildings::building9Score, &Buildings::building9BasePrice,
     &Buildings::building9Price, &Buildings::building9GPS, &Buildings::building9TotalScore,
     &Buildings::building9Percentage},
    {"building10", &Buildings::building10, &Buildings::building10Score, &Buildings::building10BasePrice,
     &Buildings::building10Price, &Buildings::building10GPS, &Buildings::building10TotalScore,
     &Buildings::building10Percentage},
}};

} // namespace game
