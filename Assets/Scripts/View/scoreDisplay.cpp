/*
 * Turns the economy's fields into the HUD's texts, with nothing remembered between frames. onFrame
 * runs the update steps one after another; none reads what another has written, so they don't
 * depend on their order. The texts of the building kinds come from loops that pair a row of
 * kindLabels with the entry of buildingKinds or upgradeKinds at the same index, so these tables
 * must agree in their order. Amounts go through FormatNumber, while counts and levels are written
 * in full by the culture.
 */
#include "Assets/Scripts/View/scoreDisplay.h"

#include "Assets/Scripts/Economy/Score.h"
#include "Assets/Scripts/Economy/Stats.h"
#include "Assets/Scripts/Economy/Upgrades.h"
#include "Assets/Scripts/Economy/royalUpgrades.h"
#include "Assets/Scripts/View/NumberFormat.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

// Lets a loop over the kinds go on past a label that isn't set.
void write(platform::Label* label, std::string_view text) {
    if (label)
        label->setText(text);
}

} // namespace

void ScoreDisplay::onFrame() {
    UpdateScore();
    UpdateScorePerSecond();
    UpdateBuildingsPrice();
    UpdateStats();
    UpdateUpgradesPrice();
    UpdateBuildingsOwned();
    UpdateUpgradesLevel();
    UpdateBuildingsGPS();
    UpdateClickScore();
    UpdateRoyalPoints();
    UpdateBuildingPercentages();
    UpdateBeforeAd();
    UpdateRoyalDecreeTimer();
}

// Unlike the steps that skip in silence, this one and UpdateScorePerSecond log a warning, and do
// so again in each frame until both references are set.
void ScoreDisplay::UpdateScore() {
    if (score && scoreText)
        scoreText->setText(FormatNumber(score->mainScore));
    else
        log().warning("Score or Score Text not set in the inspector");
}

void ScoreDisplay::UpdateScorePerSecond() {
    if (score && scorePerSecondText)
        scorePerSecondText->setText(FormatNumber(score->scorePerSecond));
    else
        log().warning("Score or Score Per Second Text not set in the inspector");
}

void ScoreDisplay::UpdateBuildingsPrice() {
    if (!buildings)
        return;
    // The two member pointers are resolved against different objects: the label against this
    // display, the price against buildings.
    for (std::size_t i = 0; i < kindCount; ++i)
        write(this->*kindLabels[i].price, "Price: " + FormatNumber(buildings->*buildingKinds[i].price));
}

void ScoreDisplay::UpdateStats() {
    // Both are needed, as the gold per second in this text comes from score and the rest from
    // stats.
    if (!stats || !score)
        return;
    std::string text = "Total Score: " + FormatNumber(stats->totalScore);
    text += "\nTotal Clicks: " + culture().whole(stats->totalClicks);
    text += "\nTotal Score Clicks: " + FormatNumber(stats->totalScoreClicks);
    text += "\nBuilding Bought: " + culture().whole(stats->buildingBought);
    text += "\nUpgrades Bought: " + culture().whole(stats->upgradesBought);
    text += "\nGoldPerSecond: " + FormatNumber(score->scorePerSecond);
    text += "   (Multiplier:" + FormatNumber(stats->multiplier) + "%)";
    text += "\nRaw Gold Per Second: " + FormatNumber(stats->rawGoldPerSecond) + "\n";
    write(statsText, text);
}

void ScoreDisplay::UpdateUpgradesPrice() {
    if (!upgrades)
        return;
    for (std::size_t i = 0; i < kindCount; ++i)
        write(this->*kindLabels[i].upgradePrice, FormatNumber(upgrades->*upgradeKinds[i].price));
    // The click upgrade has no entry in the tables, so its price is written apart from the loop,
    // as is its level in UpdateUpgradesLevel.
    write(clickScorePriceText, FormatNumber(upgrades->clickUpgradesPrice));
}

void ScoreDisplay::UpdateBuildingsOwned() {
    if (!buildings)
        return;
    for (std::size_t i = 0; i < kindCount; ++i)
        write(this->*kindLabels[i].owned, "Owned: " + culture().whole(buildings->*buildingKinds[i].count));
}

void ScoreDisplay::UpdateUpgradesLevel() {
    if (!upgrades)
        return;
    for (std::size_t i = 0; i < kindCount; ++i)
        write(this->*kindLabels[i].upgradeLevel, "Level: " + culture().whole(upgrades->*upgradeKinds[i].level));
    write(clickScoreLevel, "Level: " + culture().whole(upgrades->clickUpgrades));
}

void ScoreDisplay::UpdateBuildingsGPS() {
    if (!buildings)
        return;
    for (std::size_t i = 0; i < kindCount; ++i)
        write(this->*kindLabels[i].rate, "GPS: " + FormatNumber(buildings->*buildingKinds[i].displayRate));
}

void ScoreDisplay::UpdateClickScore() {
    if (!score)
        return;
    const double value = score->clickScore;
    // Above 10 the value keeps a decimal, so 12.5 reads +12.5. Up to 10 it is rounded to a whole
    // number; in the default rounding mode a half goes to the even neighbour, so 2.5 reads +2 and
    // 3.5 reads +4.
    if (value > 10) {
        write(clickScoreText, "+" + FormatNumber(value));
    } else {
        // A save that was edited by hand can make a tap worth less than any int.
        const double nearest = std::fmax(std::nearbyint(value), std::numeric_limits<int>::min());
        // The cast is undefined outside the range of int. The branch bounds the value above and
        // fmax bounds it below; fmax also replaces a NaN, which fails the comparison with 10 and
        // so ends up here.
        write(clickScoreText, "+" + culture().whole(static_cast<int>(nearest)));
    }
}

void ScoreDisplay::UpdateRoyalPoints() {
    if (!score)
        return;
    write(royalPointsText, FormatNumber(score->royalPoints) + " Points");
    write(royalPointsAcquiredText, FormatNumber(score->royalPointsAcquired));
}

void ScoreDisplay::UpdateBuildingPercentages() {
    if (!buildings)
        return;
    for (std::size_t i = 0; i < kindCount; ++i) {
        const BuildingKind& kind = buildingKinds[i];
        write(this->*kindLabels[i].share, FormatTotalAndPercentage(buildings->*kind.totalRate, buildings->*kind.share));
    }
}

void ScoreDisplay::UpdateBeforeAd() {
    if (!score)
        return;
    write(buildingsBeforeAd, culture().whole(score->buildingsBeforeAd) + " Buildings before Ad");
    write(upgradesBeforeAd, culture().whole(score->upgradesBeforeAd) + " Upgrades before Ad");
}

void ScoreDisplay::UpdateRoyalDecreeTimer() {
    if (!score || !royalUpgrades)
        return;
    // A space replaces the old text once the time has run out or while royalUpgrade3 is 0. The
    // time left is shown while it is above zero and royalUpgrade3 is 1, for example as 12.3s.
    if (score->royalDecreeTimer <= 0 || royalUpgrades->royalUpgrade3 == 0)
        write(royalDecreeTimer, " ");
    else if (royalUpgrades->royalUpgrade3 == 1)
        write(royalDecreeTimer, culture().oneDecimal(score->royalDecreeTimer) + "s");
}

// The percentage is printed as it comes, not multiplied by 100: 1500 and 25 give "Total:
// 1.5k(25.0%)".
std::string ScoreDisplay::FormatTotalAndPercentage(double totalScore, float percentage) const {
    return "Total: " + FormatNumber(totalScore) + "(" + culture().oneDecimal(percentage) + "%)";
}

// The qualification is needed: inside the class the plain name finds this member, which takes one
// argument, and hides the free function.
std::string ScoreDisplay::FormatNumber(double number) const { return game::FormatNumber(culture(), number); }

} // namespace game
