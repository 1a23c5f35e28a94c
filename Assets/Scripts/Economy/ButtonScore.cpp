/*
 * Handles taps and purchases by changing the records of Score, Buildings, Upgrades and Stats
 * directly. The gold purchases share buyWithGold, which takes the count and price by reference,
 * the counters to move as a Tally and the price rule as a callable. Royal upgrades go their own
 * way: they are paid in royal points, set a flag and touch neither statistics nor ad counters.
 */
#include "Assets/Scripts/Economy/ButtonScore.h"

#include "Assets/Scripts/Economy/Ceiling.h"
#include "Assets/Scripts/Economy/Score.h"
#include "Assets/Scripts/Economy/Stats.h"
#include "Assets/Scripts/Persistence/Keys.h"
#include "platform/ui/Button.h"

namespace game {

/// Where a purchase is counted: in a statistic, and towards the next interstitial.
struct ButtonScore::Tally {
    int Stats::*bought;
    int Score::*beforeAd;
    std::string_view beforeAdKey;

    static const Tally buildings, upgrades;
};

const ButtonScore::Tally ButtonScore::Tally::buildings{&Stats::buildingBought, &Score::buildingsBeforeAd,
                                                       key::adBuilding};
const ButtonScore::Tally ButtonScore::Tally::upgrades{&Stats::upgradesBought, &Score::upgradesBeforeAd, key::adUpgrade};

void ButtonScore::onCreate() {
    const char* firstMissing = !score        ? "Score"
                               : !buildings  ? "Buildings"
                               : !stats      ? "Stats"
                               : !upgrades   ? "Upgrades"
                               : !clickSound ? "Click sound"
                                             : nullptr;
    // Names only the first missing reference. The parentheses make a std::string first, because
    // two C strings can't be added.
    if (firstMissing)
        log().error(firstMissing + (" reference is not set!" + object().name()));
}

void ButtonScore::addScore() {
    if (!score)
        return;
    Stats& run = require(stats, "stats");
    const float value = score->clickScore;
    addCapped(score->mainScore, value);
    addCapped(run.totalScore, value);
    countUp(run.totalClicks);
    addCapped(run.totalScoreClicks, value);
    log().info("Score added + " + culture().general(value));
    require(clickSound, "clickSound").play();
}

// With 500 gold, a price of 100 and 2 owned, the buyer ends with 400 gold and 3 owned, and the
// price becomes priceAt(3). An infinite price can't be met while the gold is finite.
template <class PriceRule>
void ButtonScore::buyWithGold(int& owned, float& price, const Tally& tally, PriceRule priceAt) {
    Score& hub = require(score, "score");
    Stats& run = require(stats, "stats");
    platform::AudioSource& click = require(clickSound, "clickSound");
    // Put this way round, a value that is not a number buys nothing.
    if (!(hub.mainScore >= price))
        return;

    countUp(owned);
    hub.mainScore -= price;
    countUp(run.*tally.bought);
    // Must follow both the payment, which uses the old price, and the count, from which the next
    // price is worked out. A second purchase in the same frame thus costs the new price.
    price = priceAt(owned);
    click.play();
    // May go below zero; Score restarts the counter in its frame step. Storing it at once keeps
    // the progress towards the next ad up to date in the preferences.
    countDown(hub.*tally.beforeAd);
    preferences().setInt(tally.beforeAdKey, hub.*tally.beforeAd);
}

void ButtonScore::buyBuilding(const BuildingKind& kind) {
    Buildings& town = require(buildings, "buildings");
    buyWithGold(town.*kind.count, town.*kind.price, Tally::buildings,
                [&](int count) { return town.priceAt(town.*kind.basePrice, count); });
}

void ButtonScore::buyUpgrade(const UpgradeKind& kind) {
    Upgrades& levels = require(upgrades, "upgrades");
    buyWithGold(levels.*kind.level, levels.*kind.price, Tally::upgrades,
                [&](int level) { return levels.CalculateUpgradePrice(levels.*kind.basePrice, level); });
}

void ButtonScore::buyClickScore() {
    Upgrades& levels = require(upgrades, "upgrades");
    buyWithGold(levels.clickUpgrades, levels.clickUpgradesPrice, Tally::upgrades,
                [&](int level) { return levels.CalculateClickUpgradePrice(levels.clickUpgradesBasePrice, level); });
}

void ButtonScore::buyRoyalUpgrade(const RoyalUpgradeKind& kind) {
    // Refers to the spendable points only; the lifetime points behind the production multiplier
    // are left alone, so spending doesn't lower the production.
    float& points = require(score, "score").royalPointsAcquired;
    royalUpgrades& record = require(royal, "royal");
    if (points >= record.*kind.price) {
        record.*kind.owned = 1;
        points -= record.*kind.price;
        require(clickSound, "clickSound").play();
        require(object().find<platform::Button>(), "button").interactable = false;
    } else {
        log().info("Not enough royal points");
    }
}

} // namespace game
