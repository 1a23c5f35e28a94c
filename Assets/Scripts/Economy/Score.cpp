/*
 * Turns building counts and upgrade levels into gold frame by frame, and starts the run afresh on
 * an ascension. onFrame keeps a fixed order: production, then the gold and tap value based on it,
 * then the boost, the ad counters and the two royal multipliers. ButtonScore spends mainScore and
 * lowers the ad counters from outside, and onFrame answers once a counter is used up. onCreate
 * restores the saved amounts and starts a routine that pays the offline gold a frame later, since
 * that needs scorePerSecond. An ascension banks the royal points, clears the run, applies the head
 * start and only then saves.
 */
#include "Assets/Scripts/Economy/Score.h"

#include "Assets/Scripts/Advertising/InterstitialAdExample.h"
#include "Assets/Scripts/Advertising/RewardedAdsButton.h"
#include "Assets/Scripts/Economy/Buildings.h"
#include "Assets/Scripts/Economy/Ceiling.h"
#include "Assets/Scripts/Economy/Rules.h"
#include "Assets/Scripts/Economy/Stats.h"
#include "Assets/Scripts/Economy/StoredTime.h"
#include "Assets/Scripts/Economy/Upgrades.h"
#include "Assets/Scripts/Economy/royalUpgrades.h"
#include "Assets/Scripts/Menus/openSettings.h"
#include "Assets/Scripts/Persistence/Keys.h"
#include "Assets/Scripts/Persistence/autoSave.h"
#include "Assets/Scripts/View/NumberFormat.h"
#include "platform/ui/Toast.h"

namespace game {

using platform::Toast;

// The production loop

void Score::onCreate() {
    const platform::Preferences& store = preferences();
    mainScore = store.getFloat(key::mainScore, mainScore);
    royalPoints = store.getFloat(key::royalPoints, royalPoints);
    royalPointsController = store.getFloat(key::royalPointsController, royalPointsController);
    royalPointsAcquired = store.getFloat(key::royalPointsAcquired, royalPointsAcquired);
    upgradesBeforeAd = store.getInt(key::adUpgrade, upgradesBeforeAd);
    buildingsBeforeAd = store.getInt(key::adBuilding, buildingsBeforeAd);
    royalDecreeTimer = store.getFloat(key::royalDecreeTimer, royalDecreeTimer);
    lastRunsExitTime = store.getText(key::exitTime, "");
    startRoutine(LateStart());
}

void Score::onFrame() {
    scorePerSecond = production();
    addCapped(mainScore, scorePerSecond * frameTime());
    // The addend of 1 keeps a tap worth something without production: 200 gold per second and a
    // percentage of 0.05 give 200 * 0.05 + 1 = 11. production() has already required upgrades, so
    // it is used directly here.
    clickScore = capped(scorePerSecond * upgrades->clickUpgradesPercentage + static_cast<float>(zeroSaver12));
    // Replaces the loaded value: a total of 2.5e9 gives 2.5 points, fractions included.
    royalPoints = require(Stats, "Stats").totalScore / rules::goldPerRoyalPoint;

    countDownBoost();
    requestAdWhenDue(buildingsBeforeAd, rules::buildingsPerAd, key::adBuilding);
    requestAdWhenDue(upgradesBeforeAd, rules::upgradesPerAd, key::adUpgrade);

    // There is no floor: lifetime points between 0 and 1 lower the production.
    royalUpgradeMultiplier = royalPointsController == 0 ? 1 : royalPointsController;
    countDownDecree();
}

float Score::production() const {
    static constexpr std::array<int Score::*, kindCount> zeroSavers{
        &Score::zeroSaver1, &Score::zeroSaver2, &Score::zeroSaver3, &Score::zeroSaver4, &Score::zeroSaver5,
        &Score::zeroSaver6, &Score::zeroSaver7, &Score::zeroSaver8, &Score::zeroSaver9, &Score::zeroSaver10};
    const Buildings& town = require(buildings, "buildings");
    const Upgrades& levels = require(upgrades, "upgrades");

    float sum = 0;
    for (std::size_t i = 0; i < kindCount; ++i) {
        const BuildingKind& kind = buildingKinds[i];
        // A base rate of 2 with 3 buildings gives 6; an output factor of 1.5 and an addend of 0
        // then make the kind add 9 to the sum.
        const float raw = town.*kind.baseRate * static_cast<float>(town.*kind.count);
        // A kind that yields nothing must not spoil the sum, even if its factor has overflowed.
        if (raw != 0)
            sum += raw * (levels.outputFactor(upgradeKinds[i]) + static_cast<float>(this->*zeroSavers[i]));
    }
    // The addend of 1 keeps the factor neutral without base upgrades; 4 levels at 0.5 give 0.5 * 4
    // + 1 = 3.
    const float baseFactor =
        levels.baseUpgradesMultiplier * static_cast<float>(levels.baseUpgrades) + static_cast<float>(zeroSaver11);
    return capped((((sum * baseFactor) * royalUpgradeMultiplier) * static_cast<float>(adMultiplier)) *
                  royalDecreeMultiplier);
}

void Score::countDownDecree() {
    // Without royal upgrade 3 the timer stands still, so the time left is kept until the upgrade
    // is owned. The step that takes the timer past zero still sets the decree factor, as this was
    // decided before the subtraction.
    const bool running = royalDecreeTimer > 0 && require(royalUpgrades, "royalUpgrades").royalUpgrade3 == 1;
    if (running)
        royalDecreeTimer -= frameTime();
    royalDecreeMultiplier = running ? rules::decreeFactor : 1;
}

// Advertising

void Score::adSucess() {
    adMultiplier = rules::boostFactor;
    // adTimer must be above zero, because countDownBoost ends a boost only when it sees the time
    // pass from above zero to zero or less.
    adMultiplierTime = adTimer;
    require(goldVFX, "goldVFX").setActive(true);
    require(openSettings, "openSettings").closeAdPanel();
}

void Score::countDownBoost() {
    if (adMultiplierTime > 0) {
        adMultiplierTime -= frameTime();
        if (adMultiplierTime <= 0) {
            adMultiplier = 1;
            require(goldVFX, "goldVFX").setActive(false);
            require(rewardedAdsButton, "rewardedAdsButton").LoadAd();
        }
    }
}

void Score::requestAdWhenDue(int& counter, int restartAt, std::string_view counterKey) {
    // Several purchases can land within one frame, so a counter may pass zero.
    if (counter > 0)
        return;
    // The overshoot isn't carried over: a building counter at -2 restarts at 20 and asks for one
    // ad.
    counter = restartAt;
    preferences().setInt(counterKey, counter);
    require(InterstitialAdExample, "InterstitialAdExample").ShowAd();
}

// Ascension

void Score::royalAscencion() {
    const bool hasHeadStart = require(royalUpgrades, "royalUpgrades").royalUpgrade2 == 1;
    resetRun();
    // Has to follow resetRun, which clears the counts, and come before the save, so that the new
    // run is saved with its head start.
    if (hasHeadStart)
        for (std::size_t i = 0; i < rules::headStart.size(); ++i)
            buildings->*buildingKinds[i].count = rules::headStart[i];

    // Good news must not cover the toast of a failed save.
    const bool saved = saveRoyalAscencion();
    if (hasHeadStart && saved)
        Toast::of(scene()).show("Legacy of Wealth: 50 Houses, 10 Farms and 1 Market", 5, "success");
}

void Score::resetRun() {
    game::Stats& run = require(Stats, "Stats");
    Upgrades& levels = require(upgrades, "upgrades");
    Buildings& town = require(buildings, "buildings");

    // Banks the points before they are cleared. onFrame derives royalPoints from the total score,
    // which is cleared below as well, so the same score isn't paid out twice.
    addCapped(royalPointsAcquired, royalPoints);
    addCapped(royalPointsController, royalPoints);
    royalPoints = mainScore = 0;

    run.totalScore = run.totalScoreClicks = 0;
    run.totalClicks = run.buildingBought = run.upgradesBought = 0;
    for (const UpgradeKind& kind : upgradeKinds)
        levels.*kind.level = 0;
    levels.baseUpgrades = levels.clickUpgrades = 0;
    for (const BuildingKind& kind : buildingKinds)
        town.*kind.count = 0;

    royalDecreeTimer = rules::decreeSeconds;
}

bool Score::saveRoyalAscencion() {
    // A save that fails says so itself, and the next one makes up for it; the ascension stands.
    const bool saved = require(autoSave, "autoSave").SaveData();
    // Brings totals and prices in line with the new counts at once instead of at the next frame;
    // resetRun has already required both components.
    buildings->calculateAllBuildings();
    upgrades->calculateAllUpgrades();
    require(openSettings, "openSettings").closeRoyalPanel();
    require(InterstitialAdExample, "InterstitialAdExample").ShowAd();
    return saved;
}

// Offline production

platform::Routine Score::LateStart() {
    // By then the production has been worked out from the loaded game, royal multiplier included.
    co_await platform::nextFrame();
    if (require(royalUpgrades, "royalUpgrades").royalUpgrade1 == 1) {
        CalculateOfflineProgress();
        log().info("Late Start");
    }
}

void Score::CalculateOfflineProgress() {
    // No stored time means there is no span to pay for.
    if (lastRunsExitTime.empty())
        return;

    log().info("Calculating offline progress...");
    exitTime = parseStoredTime(culture(), lastRunsExitTime);
    currentTime = services().clock.now();
    timeDifference = currentTime - exitTime;
    log().info("Time difference: " + platform::spanText(timeDifference));
    CalculateProduction(std::chrono::duration<double>(timeDifference).count(), timeDifference);
}

void Score::CalculateProduction(double secondsPassed, platform::TimeSpan /*timeDifference*/) {
    if (secondsPassed < 0)
        return;

    log().info("Calculating production...");
    // At 100 gold per second, 3600 seconds give 360000, of which a tenth, 36000, is paid.
    const float gold = capped((scorePerSecond * static_cast<float>(secondsPassed)) * rules::offlineShare);
    log().info("Resources generated: " + culture().general(gold));

    const std::string amount = "Offline Production: " + FormatNumber(gold);
    const std::string span = FormatNumber(secondsPassed) + " seconds.";
    Toast::of(scene()).show(amount + " gold at 10% of GPM for " + span, 10, "success");
    log().info(amount + " gold at 10% for " + span);
    addCapped(mainScore, gold);
}

// The qualified name is needed, as a bare FormatNumber would find this member instead of the free
// function.
std::string Score::FormatNumber(double number) const { return game::FormatNumber(culture(), number); }

} // namespace game
