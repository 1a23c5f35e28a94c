/*
 * Saves the game by copying the economy's fields into the preferences store and flushing it. The
 * interval routine, the key S and quitting all end in SaveData, which lets writeGameState put the
 * values, adds the time of the save and then flushes once. The result of that flush decides the
 * log entry, the toast and the return value. Score and buildings must be set for a save to begin,
 * and writeGameState asks for its other sources before it stores its first value.
 */
#include "Assets/Scripts/Persistence/autoSave.h"

#include "Assets/Scripts/Economy/Buildings.h"
#include "Assets/Scripts/Economy/Score.h"
#include "Assets/Scripts/Economy/Stats.h"
#include "Assets/Scripts/Economy/Upgrades.h"
#include "Assets/Scripts/Economy/royalUpgrades.h"
#include "Assets/Scripts/Persistence/Keys.h"
#include "platform/scene/Scene.h"

namespace game {

// A missing reference here means that the routine isn't started, so nothing is saved at the
// interval. The key S and quitting still call SaveData, which makes its own checks.
void AutoSave::onCreate() {
    if (!score || !buildings || !stats || !upgrades) {
        log().error("Score, Buildings, Stats or Upgrades references are not set!");
        return;
    }
    startRoutine(SaveDataRoutine());
}

void AutoSave::onFrame() {
    if (scene().keyWentDown(platform::Key::S))
        SaveData();
}

void AutoSave::onQuit() { SaveData(); }

platform::Routine AutoSave::SaveDataRoutine() {
    for (;;) {
        // The wait comes first, so the first save falls one interval after the start, by default
        // 10 seconds. The interval is read anew in each round, so a change counts from the next
        // wait.
        co_await platform::seconds(saveInterval);
        SaveData();
    }
}

bool AutoSave::SaveData() {
    if (!score || !buildings) {
        log().error("Score or Buildings references are null when trying to save data!");
        return false;
    }

    writeGameState();
    exitTime = services().clock.now();
    const std::string timeOfLeaving = culture().dateTimeText(exitTime);
    // Stored before the flush, so that the time goes out together with the values it belongs to.
    preferences().setText(key::exitTime, timeOfLeaving);

    const bool saved = preferences().flush();
    if (saved)
        log().info("Data saved: " + summary() + "timeOfLeaving=" + timeOfLeaving);
    else
        log().error("The game could not be saved.");
    platform::Toast::of(scene()).show(saved ? "Game Saved." : "Save failed.");
    return saved;
}

void AutoSave::writeGameState() {
    // All references come first, so that a missing one can't leave half a game for the next flush.
    const Stats& run = require(stats, "stats");
    const Upgrades& levels = require(upgrades, "upgrades");
    const game::royalUpgrades& royal = require(royalUpgrades, "royalUpgrades");
    platform::Preferences& store = preferences();

    store.setFloat(key::mainScore, score->mainScore);
    store.setFloat(key::royalPoints, score->royalPoints);
    store.setFloat(key::royalPointsController, score->royalPointsController);
    store.setFloat(key::royalPointsAcquired, score->royalPointsAcquired);
    // Key and field come from the same table entry, so a kind added to buildingKinds is saved with
    // no change here.
    for (const BuildingKind& kind : buildingKinds)
        store.setInt(kind.key, buildings->*kind.count);
    store.setFloat(key::totalScore, run.totalScore);
    store.setInt(key::totalClicks, run.totalClicks);
    store.setFloat(key::totalScoreClicks, run.totalScoreClicks);
    store.setInt(key::buildingBought, run.buildingBought);
    store.setInt(key::upgradesBought, run.upgradesBought);
    for (const UpgradeKind& kind : upgradeKinds)
        store.setInt(kind.key, levels.*kind.level);
    store.setInt(key::baseUpgrades, levels.baseUpgrades);
    store.setInt(key::clickUpgrades, levels.clickUpgrades);
    for (const RoyalUpgradeKind& kind : royalUpgradeKinds)
        store.setInt(kind.key, royal.*kind.owned);
    store.setFloat(key::royalDecreeTimer, score->royalDecreeTimer);
}

/// A selection of the saved values, each as "key=value, ".
std::string AutoSave::summary() const {
    // Must not exceed the length of buildingKinds or of upgradeKinds, as both are indexed up to
    // it.
    constexpr std::size_t kindsListed = 6;
    std::string line;
    const auto list = [&](std::string_view name, const std::string& value) {
        line.append(name).append("=").append(value).append(", ");
    };

    list(key::mainScore, culture().general(score->mainScore));
    list(key::royalPoints, culture().general(score->royalPoints));
    list(key::royalPointsController, culture().general(score->royalPointsController));
    for (std::size_t i = 0; i < kindsListed; ++i)
        list(buildingKinds[i].key, std::to_string(buildings->*buildingKinds[i].count));
    // From here on stats and upgrades are used unchecked: SaveData calls this after writeGameState
    // has passed both through require.
    list(key::totalScore, culture().general(stats->totalScore));
    list(key::totalClicks, std::to_string(stats->totalClicks));
    list(key::buildingBought, std::to_string(stats->buildingBought));
    list(key::upgradesBought, std::to_string(stats->upgradesBought));
    for (std::size_t i = 0; i < kindsListed; ++i)
        list(upgradeKinds[i].key, std::to_string(upgrades->*upgradeKinds[i].level));
    list(key::baseUpgrades, std::to_string(upgrades->baseUpgrades));
    return line;
}

} // namespace game
