/*
 * Drives saving through the whole game scene on fake services and checks what reaches the durable
 * copy, the log and the toast. A test fills `store.values` or changes component fields, runs
 * frames so that the scene starts, and then saves by direct call, timer, key, button or quit.
 * `store.durable` and `store.flushes` change only when a commit succeeds, so they tell a finished
 * save from an attempted one. `log.take()` empties the log, which is why startup lines are dropped
 * before the call under test.
 */
#include "tests/fakes/Game.h"

namespace {

using namespace fakes;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct Saving : GameTest {};

TEST_F(Saving, EveryValueComesBackUnderItsOwnKeyAndType) {
    Preferences::Values saved{{"mainScore", 1.5},           {"royalPoints", 2.0}, {"royalPointsController", 3.5},
                              {"royalPointsAcquired", 4.5}, {"totalScore", 2e9},  {"totalScoreClicks", 5.5},
                              {"royalDecreeTimer", 6.5},    {"totalClicks", 7},   {"buildingBought", 8},
                              {"upgradesBought", 9},        {"baseUpgrades", 31}, {"clickUpgrades", 32},
                              {"FirstOpenDate", "5"}};
    for (int n = 1; n <= 10; ++n) {
        saved["building" + std::to_string(n)] = 10 + n;
        saved["upgrade" + std::to_string(n)] = 20 + n;
        if (n <= 7)
            saved["royalUpgrade" + std::to_string(n)] = 40 + n;
    }
    // The frame has zero length, so the values are loaded but no time passes that could add gold
    // or run the decree timer down.
    store.values = saved;
    frames(1, 0);
    // With the store cut back to one key, the other values found in `durable` can only have come
    // from the components.
    store.values = {{"FirstOpenDate", "5"}};
    log.take();

    EXPECT_TRUE(the<AutoSave>().SaveData());
    // The fixed clock stands at 1,000,000 seconds, and the plain culture writes a moment as that
    // count.
    saved["ExitTime"] = "1000000";
    EXPECT_EQ(store.durable, saved);
    EXPECT_THAT(log.take(),
                ElementsAre("Data saved: mainScore=1.5, royalPoints=2, royalPointsController=3.5, building1=11, "
                            "building2=12, building3=13, building4=14, building5=15, building6=16, totalScore=2E+09, "
                            "totalClicks=7, buildingBought=8, upgradesBought=9, upgrade1=21, upgrade2=22, upgrade3=23, "
                            "upgrade4=24, upgrade5=25, upgrade6=26, baseUpgrades=31, timeOfLeaving=1000000"));
    EXPECT_EQ(toast(), "Game Saved.");
}

TEST_F(Saving, HappensEveryIntervalOnTheKeyAndOnQuit) {
    frames(9, 1);
    EXPECT_EQ(store.flushes, 0);
    frames(1, 1);
    EXPECT_EQ(store.flushes, 1);
    // The key saves at once, within the eleventh second. If it also restarted the interval, the
    // save due at 20 seconds would slip and the count below would still be 2.
    scene.postKeyDown(Key::S);
    frames(9, 1);
    EXPECT_EQ(store.flushes, 2);
    frames(1, 1);
    EXPECT_EQ(store.flushes, 3) << "the key doesn't move the schedule";
    scene.quit();
    EXPECT_EQ(store.flushes, 4);
}

TEST_F(Saving, AFailedFlushIsNeverReportedAsSuccess) {
    settle();
    // The fake refuses the commit before it touches its counter or durable copy. The direct call
    // and the two buttons each add one error line, and the buttons still make their click sound.
    store.failing = true;
    EXPECT_FALSE(the<AutoSave>().SaveData());
    EXPECT_EQ(toast(), "Save failed.");
    click("save");
    click("clear");
    EXPECT_THAT(log.take(), ElementsAre(StartsWith("error: "), StartsWith("error: "), StartsWith("error: ")));
    EXPECT_EQ(audio.clicks, 2);
}

TEST_F(Saving, WithAMissingReferenceNothingIsWritten) {
    auto& autoSave = the<AutoSave>();
    autoSave.stats = nullptr;
    // Fifteen seconds also span the ten-second interval, so the final check covers scheduled
    // saving as well as the direct calls.
    frames(15, 1);
    EXPECT_THAT(log.take(), Contains("error: Score, Buildings, Stats or Upgrades references are not set!"));
    EXPECT_THROW(autoSave.SaveData(), StepError);

    // Missing buildings give a logged error and false, whereas missing stats alone end the call
    // with an exception.
    autoSave.buildings = nullptr;
    EXPECT_FALSE(autoSave.SaveData());
    EXPECT_THAT(log.take(), ElementsAre("error: Score or Buildings references are null when trying to save data!"));
    EXPECT_FALSE(store.hasKey("mainScore"));
}

} // namespace
