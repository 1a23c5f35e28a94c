/*
 * Ties labels to building kinds through pointers to members. ScoreDisplay has a named field for
 * each label, KindLabels groups the six that belong to one kind, and kindLabels holds one such row
 * per kind. A step can then loop over the kinds and write to this->*kindLabels[i].price instead of
 * naming ten fields. The table takes the addresses of the fields at namespace scope, so it has to
 * follow the class, and the label fields have to stay public.
 */
#pragma once

#include "Assets/Scripts/Economy/Buildings.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>

namespace game {

// A declaration is enough here, as the class holds pointers to these two; the source file includes
// their definitions to read the fields.
class royalUpgrades;
class Stats;

/// The HUD: rewrites every text from the economy's fields in each frame, and changes nothing else.
/// A text whose label or source is missing is skipped.
class ScoreDisplay : public platform::Component {
public:
    // The sources are set from outside and start as null. The display reads through them and
    // neither creates nor deletes them.
    Score* score{};
    Buildings* buildings{};
    Stats* stats{};
    Upgrades* upgrades{};
    // The type is written with its namespace because the field has the same name as the class, and
    // within ScoreDisplay that name would mean the field.
    game::royalUpgrades* royalUpgrades{};

    // A missing scoreText or scorePerSecondText is reported in the log, whereas the other labels
    // are skipped without a word.
    platform::Label *scoreText{}, *scorePerSecondText{}, *statsText{}, *buildingsBeforeAd{}, *upgradesBeforeAd{};
    // The click upgrade's labels stand outside the rows of kindLabels, so the steps write them by
    // name.
    platform::Label *clickScoreText{}, *clickScorePriceText{}, *clickScoreLevel{};

    // clang-format off
    platform::Label *building1PriceText{}, *building1owned{}, *upgradeBuilding1Text{}, *upgrade1Level{},
                    *building1GPStext{}, *building1Percentage{};
    // The steps reach the six labels of a kind through its row in kindLabels and not by these
    // names. A label added here stays untouched until a row points to it.
    platform::Label *building2PriceText{}, *building2owned{}, *upgradeBuilding2Text{}, *upgrade2Level{},
                    *building2GPStext{}, *building2Percentage{};
    platform::Label *building3PriceText{}, *building3owned{}, *upgradeBuilding3Text{}, *upgrade3Level{},
                    *building3GPStext{}, *building3Percentage{};
    platform::Label *building4PriceText{}, *building4owned{}, *upgradeBuilding4Text{}, *upgrade4Level{},
                    *building4GPStext{}, *building4Percentage{};
    platform::Label *building5PriceText{}, *building5owned{}, *upgradeBuilding5Text{}, *upgrade5Level{},
                    *building5GPStext{}, *building5Percentage{};
    platform::Label *building6PriceText{}, *building6owned{}, *upgradeBuilding6Text{}, *upgrade6Level{},
                    *building6GPStext{}, *building6Percentage{};
    platform::Label *building7PriceText{}, *building7owned{}, *upgradeBuilding7Text{}, *upgrade7Level{},
                    *building7GPStext{}, *building7Percentage{};
    platform::Label *building8PriceText{}, *building8owned{}, *upgradeBuilding8Text{}, *upgrade8Level{},
                    *building8GPStext{}, *building8Percentage{};
    platform::Label *building9PriceText{}, *building9owned{}, *upgradeBuilding9Text{}, *upgrade9Level{},
                    *building9GPStext{}, *building9Percentage{};
    // The last kind, at index 9 of the tables: the names count from 1, the indices from 0.
    platform::Label *building10PriceText{}, *building10owned{}, *upgradeBuilding10Text{}, *upgrade10Level{},
                    *building10GPStext{}, *building10Percentage{};
    // clang-format on

    platform::Label *royalPointsText{}, *royalPointsAcquiredText{}, *royalDecreeTimer{};

private:
    void onFrame() override;

    void UpdateScore();
    void UpdateScorePerSecond();
    // The steps for the kinds check their source once, before the loop, and leave the check of
    // each label to write.
    void UpdateBuildingsPrice();
    void UpdateStats();
    void UpdateUpgradesPrice();
    void UpdateBuildingsOwned();
    void UpdateUpgradesLevel();
    void UpdateBuildingsGPS();
    // Switches from whole numbers to FormatNumber once a click is worth more than 10.
    void UpdateClickScore();
    void UpdateRoyalPoints();
    void UpdateBuildingPercentages();
    void UpdateBeforeAd();
    void UpdateRoyalDecreeTimer();

    // Expects a percentage from 0 to 100 rather than a fraction, as it just adds the sign.
    std::string FormatTotalAndPercentage(double totalScore, float percentage) const;
    // Supplies this component's culture to the free function of the same name.
    std::string FormatNumber(double number) const;
};

/// The labels of one building kind and its upgrade.
struct KindLabels {
    // All six members have the same type and the rows are filled by position, so two swapped
    // entries would still compile and put texts on the wrong labels. A missing row would compile
    // as well and leave null member pointers, which must not be dereferenced.
    platform::Label* ScoreDisplay::*price;
    platform::Label* ScoreDisplay::*owned;
    // Gets the bare price, without the "Price: " that the building's own label carries.
    platform::Label* ScoreDisplay::*upgradePrice;
    platform::Label* ScoreDisplay::*upgradeLevel;
    // Filled from the kind's displayRate, while the share label uses totalRate.
    platform::Label* ScoreDisplay::*rate;
    // Gets two values in one text, the kind's total and its percentage.
    platform::Label* ScoreDisplay::*share;
};

/// In the order of buildingKinds.
inline constexpr std::array<KindLabels, kindCount> kindLabels{{
    {&ScoreDisplay::building1PriceText, &ScoreDisplay::building1owned, &ScoreDisplay::upgradeBuilding1Text,
     &ScoreDisplay::upgrade1Level, &ScoreDisplay::building1GPStext, &ScoreDisplay::building1Percentage},
    {&ScoreDisplay::building2PriceText, &ScoreDisplay::building2owned, &ScoreDisplay::upgradeBuilding2Text,
     &ScoreDisplay::upgrade2Level, &ScoreDisplay::building2GPStext, &ScoreDisplay::building2Percentage},
    {&ScoreDisplay::building3PriceText, &ScoreDisplay::building3owned, &ScoreDisplay::upgradeBuilding3Text,
     &ScoreDisplay::upgrade3Level, &ScoreDisplay::building3GPStext, &ScoreDisplay::building3Percentage},
    {&ScoreDisplay::building4PriceText, &ScoreDisplay::building4owned, &ScoreDisplay::upgradeBuilding4Text,
     &ScoreDisplay::upgrade4Level, &ScoreDisplay::building4GPStext, &ScoreDisplay::building4Percentage},
    {&ScoreDisplay::building5PriceText, &ScoreDisplay::building5owned, &ScoreDisplay::upgradeBuilding5Text,
     &ScoreDisplay::upgrade5Level, &ScoreDisplay::building5GPStext, &ScoreDisplay::building5Percentage},
    {&ScoreDisplay::building6PriceText, &ScoreDisplay::building6owned, &ScoreDisplay::upgradeBuilding6Text,
     &ScoreDisplay::upgrade6Level, &ScoreDisplay::building6GPStext, &ScoreDisplay::building6Percentage},
    {&ScoreDisplay::building7PriceText, &ScoreDisplay::building7owned, &ScoreDisplay::upgradeBuilding7Text,
     &ScoreDisplay::upgrade7Level, &ScoreDisplay::building7GPStext, &ScoreDisplay::building7Percentage},
    {&ScoreDisplay::building8PriceText, &ScoreDisplay::building8owned, &ScoreDisplay::upgradeBuilding8Text,
     &ScoreDisplay::upgrade8Level, &ScoreDisplay::building8GPStext, &ScoreDisplay::building8Percentage},
    {&ScoreDisplay::building9PriceText, &ScoreDisplay::building9owned, &ScoreDisplay::upgradeBuilding9Text,
     &ScoreDisplay::upgrade9Level, &ScoreDisplay::building9GPStext, &ScoreDisplay::building9Percentage},
    {&ScoreDisplay::building10PriceText, &ScoreDisplay::building10owned, &ScoreDisplay::upgradeBuilding10Text,
     &ScoreDisplay::upgrade10Level, &ScoreDisplay::building10GPStext, &ScoreDisplay::building10Percentage},
}};

} // namespace game
