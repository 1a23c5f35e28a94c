/*
 * Restores the saved run totals at start, then keeps the statistics current on each frame. The
 * frame step takes the production from Score and the building counts from Buildings, adds to the
 * running total, and derives the raw rate and its ratio to the real one.
 */
#include "Assets/Scripts/Economy/Stats.h"

#include "Assets/Scripts/Economy/Buildings.h"
#include "Assets/Scripts/Economy/Ceiling.h"
#include "Assets/Scripts/Economy/Score.h"
#include "Assets/Scripts/Economy/StoredTime.h"
#include "Assets/Scripts/Persistence/Keys.h"

namespace game {

void Stats::onCreate() {
    const platform::Preferences& store = preferences();
    totalScore = store.getFloat(key::totalScore, totalScore);
    totalClicks = store.getInt(key::totalClicks, totalClicks);
    buildingBought = store.getInt(key::buildingBought, buildingBought);
    upgradesBought = store.getInt(key::upgradesBought, upgradesBought);
    totalScoreClicks = store.getFloat(key::totalScoreClicks, totalScoreClicks);
    // Comes last because a stored date that doesn't parse throws, and by then the totals are
    // loaded.
    noteFirstOpenDate();
}

void Stats::onFrame() {
    const float production = require(score, "score").scorePerSecond;
    const Buildings& town = require(buildings, "buildings");
    addCapped(totalScore, production * frameTime());

    float raw = 0;
    // Base output only: 10 buildings at rate 2 and 5 at rate 8 give 60, so a production of 90 is
    // 150 percent.
    for (const BuildingKind& kind : buildingKinds)
        raw += town.*kind.baseRate * static_cast<float>(town.*kind.count);
    rawGoldPerSecond = capped(raw);
    multiplier = percentOf(production, rawGoldPerSecond);
}

void Stats::noteFirstOpenDate() {
    if (preferences().hasKey(FirstOpenDateKey)) {
        savedDate = preferences().getText(FirstOpenDateKey, "");
        log().info("Game was first opened on: " + culture().dateTimeText(parseStoredTime(culture(), savedDate)));
    } else {
        const std::string now = culture().dateTimeText(services().clock.now());
        preferences().setText(FirstOpenDateKey, now);
        log().info("Game opened for the first time on: " + now);
    }
}

} // namespace game
