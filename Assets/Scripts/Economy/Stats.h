#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace game {

class Buildings;
class Score;

/// The statistics of the current run, and the date on which the game was first opened.
class Stats : public platform::Component {
public:
    // clang-format off
    float       totalScore{};       ///< gold produced and tapped, from which royal points come; not offline gold
    int         totalClicks{};
    float       totalScoreClicks{}; ///< gold tapped
    int         buildingBought{};
    int         upgradesBought{};
    float       rawGoldPerSecond{}; ///< the production without upgrades and multipliers
    float       multiplier{};       ///< the production over the raw production, in percent
    std::string FirstOpenDateKey = "FirstOpenDate";
    std::string savedDate;          ///< the stored first-open date; empty at the start that stores it
    Score*      score{};
    Buildings*  buildings{};
    // clang-format on

private:
    void onCreate() override;
    void onFrame() override;

    void noteFirstOpenDate();
};

} // namespace game
