/*
 * Covers ascension, which trades the current run for royal points and saves, and the gold paid for
 * time spent away. The ascension tests prepare a run, tap the button once and look at both the
 * live state and the durable store. The offline tests fill the store before the first frame, since
 * that is when the game reads it, and look for the payment in the second frame. The fake clock
 * stands at 1000000, so a stored exit time fixes the length of the absence.
 */
#include "tests/fakes/Game.h"

namespace {

using namespace fakes;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Ascension : GameTest {};

TEST_F(Ascension, ResetsTheRunAndSavesButLeavesBoostAndCountersAlone) {
    for (std::size_t i = 0; i < kindCount; ++i)
        buildings.*buildingKinds[i].count = upgrades.*upgradeKinds[i].level = 2;
    upgrades.baseUpgrades = upgrades.clickUpgrades = stats.buildingBought = stats.upgradesBought = 2;
    settle();
    click("addScore");
    click("openRoyalPanel");
    score.adSucess();
    score.buildingsBeforeAd = 7;
    // Ascending adds these points to both balances: 10 + 2.5 = 12.5 and 4 + 2.5 = 6.5. The two
    // start from different values so that a mix-up would show.
    score.royalPoints = 2.5f;
    score.royalPointsAcquired = 10;
    score.royalPointsController = 4;
    click("royalAscencion");

    const std::map<std::string, float> notZero{
        {"royalPointsAcquired", 12.5f}, {"royalPointsController", 6.5f}, {"royalDecreeTimer", 300}};
    ASSERT_EQ(store.flushes, 1);
    // The loop goes through whatever keys reached durable storage. A value newly added to the save
    // must therefore read as zero after ascending, or be entered in the map above.
    for (const auto& [key, value] : store.durable)
        EXPECT_EQ(store.getFloat(key), notZero.contains(key) ? notZero.at(key) : 0) << key;
    EXPECT_EQ(buildings.building1Price, 10);
    EXPECT_EQ(upgrades.upgrade1Price, 100);
    EXPECT_EQ(score.adMultiplier, 5);
    EXPECT_EQ(score.buildingsBeforeAd, 7);
    EXPECT_FALSE(active("royalPanel"));
    EXPECT_THAT(ads.take(), ElementsAre("show Interstitial_Android"));
    EXPECT_EQ(toast(), "Game Saved.");
}

TEST_F(Ascension, TheHeadStartIsSavedAndAnnouncedForFiveSeconds) {
    royal.royalUpgrade2 = 1;
    settle();
    click("royalAscencion");
    // The checks read the store rather than the live counts, so the gift has to be granted before
    // the save is written.
    EXPECT_THAT((std::array{store.getInt("building1"), store.getInt("building2"), store.getInt("building3"),
                            store.getInt("building4")}),
                ElementsAre(50, 10, 1, 0));
    // The price must already allow for the one gifted building of this kind, 1000 * 1.18, not the
    // bare 1000.
    EXPECT_EQ(buildings.building3Price, 1000 * 1.18f);
    frames(4, 1);
    // The announcement replaces the "Game Saved." message that ascending shows without this
    // upgrade. It is still there after four seconds and gone after the fifth.
    EXPECT_EQ(toast(), "Legacy of Wealth: 50 Houses, 10 Farms and 1 Market");
    frames(1, 1);
    EXPECT_EQ(toast(), "");
}

TEST_F(Ascension, TheHeadStartDoesNotCoverAFailedSave) {
    royal.royalUpgrade2 = 1;
    settle();
    // The buildings are granted even though saving fails, but the player has to see the failure
    // instead of the announcement.
    store.failing = true;
    click("royalAscencion");
    EXPECT_EQ(buildings.building1, 50);
    EXPECT_EQ(toast(), "Save failed.");
}

struct Offline : GameTest {
    /// Starts a game of 100 gold a second, and gives what its second frame logs. The clock reads 1000000.
    Lines returnAfter(const char* exitTime, int owned = 1, double lifetimePoints = 25) {
        store.values = {{"royalUpgrade1", owned},
                        {"building2", 1},
                        {"royalPointsController", lifetimePoints},
                        {"ExitTime", exitTime}};
        // Both frames last zero seconds, so ordinary production adds nothing and any gold comes
        // from the absence. The lines of the first frame are thrown away because they belong to
        // loading. With the default arguments the rate is 4 * 25 = 100.
        frames(1, 0);
        log.take();
        frames(1, 0);
        return log.take();
    }
};

TEST_F(Offline, PaysATenthWithTheRoyalMultiplierAndEarnsNoPoints) {
    // 1000000 - 996400 = 3600 s, and 3600 * 100 * 0.1 = 36000. The gold goes to the spendable
    // score while the total for the run stays at zero.
    EXPECT_THAT(returnAfter("996400"),
                ElementsAre("Calculating offline progress...", "Time difference: 01:00:00", "Calculating production...",
                            "Resources generated: 36000", "Offline Production: 36.0k gold at 10% for 3.6k seconds.",
                            "Late Start"));
    EXPECT_EQ(toast(), "Offline Production: 36.0k gold at 10% of GPM for 3.6k seconds.");
    EXPECT_EQ(score.mainScore, 36000);
    EXPECT_EQ(stats.totalScore, 0);
}

TEST_F(Offline, SurvivesASaveAndAQuitInTheFirstFrame) {
    // 25 buildings at 4 each again make 100 a second, here without royal points. The game saves
    // and quits before the second frame, in which the payment normally arrives, and the full 36000
    // must still reach the durable store.
    store.values = {{"royalUpgrade1", 1}, {"building2", 25}, {"ExitTime", "996400"}};
    scene.postKeyDown(Key::S);
    frames(1, 0);
    scene.quit();
    EXPECT_EQ(store.durable.at("mainScore"), Preferences::Value(36000.0));
}

TEST_F(Offline, NeedsTheUpgrade) { EXPECT_THAT(returnAfter("996400", 0), IsEmpty()); }

TEST_F(Offline, NeedsAnExitTime) { EXPECT_THAT(returnAfter(""), ElementsAre("Late Start")); }

TEST_F(Offline, ReportsATimeThatDoesNotParse) {
    // The missing "Late Start" line matters: an unreadable time ends the step early, whereas
    // having no exit time still reaches that line.
    EXPECT_THAT(returnAfter("noon"), ElementsAre("Calculating offline progress...", StartsWith("error: ")));
    EXPECT_EQ(score.mainScore, 0);
}

TEST_F(Offline, TakesNothingWhenTheClockWasSetBack) {
    // The exit time lies 60 s after the clock, so the difference is negative. It is logged with
    // its sign but must not take gold away.
    EXPECT_THAT(returnAfter("1000060"), Contains("Time difference: -00:01:00"));
    EXPECT_EQ(score.mainScore, 0);
    EXPECT_EQ(toast(), "");
}

TEST_F(Offline, StopsAtTheCeiling) {
    score.mainScore = 1e38f;
    // A million seconds at a tenth of 4e36 would be 4e41, beyond float. The payment is cut to the
    // largest float, and adding it to the 1e38 already there must not overflow to infinity.
    EXPECT_THAT(returnAfter("0", 1, 1e36), Contains("Resources generated: 3.402823E+38"));
    EXPECT_EQ(score.mainScore, largestFloat);
}

} // namespace
