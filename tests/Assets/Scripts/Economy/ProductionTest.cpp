/*
 * Checks the per-frame production arithmetic, the prices, the behavior at the limits of float and
 * int, and the stored first-open date. The tests write straight into the state of the running
 * game, step frames and compare the results, mostly with exact equality, so a change in the order
 * of operations or in precision can break them. The number of frames matters, because some inputs
 * take effect one frame after they change. Tests that need a second run start another Game from
 * the values the first one stored.
 */
#include "tests/fakes/Game.h"

#include <cmath>

namespace {

using namespace fakes;
using namespace game;
using testing::Contains;
using testing::IsSupersetOf;
using testing::StartsWith;

struct Production : GameTest {};

// The expected values were worked out apart from the game, rounding after every operation. The inputs are such
// that a fused multiply-add gives other results.
TEST_F(Production, IsExactToTheBitWithEveryFactorInPlay) {
    constexpr std::array counts{137, 91, 77, 53, 41, 29, 17, 11, 7, 3};
    constexpr std::array levels{17, 16, 13, 11, 7, 5, 3, 2, 1, 0};
    // The kind tables hold pointers to members, and the index and the dot bind tighter than .*, so
    // this reads as buildings.*(buildingKinds[i].count). Both arrays have ten entries, so
    // kindCount must not exceed ten.
    for (std::size_t i = 0; i < kindCount; ++i) {
        buildings.*buildingKinds[i].count = counts[i];
        upgrades.*upgradeKinds[i].level = levels[i];
    }
    upgrades.baseUpgrades = upgrades.clickUpgrades = 9;
    royal.royalUpgrade3 = 1;
    score.mainScore = 1234.5f;
    score.royalPointsController = 3.7f;
    score.royalDecreeTimer = 300;
    score.adMultiplier = 5;
    frames(600);

    // Hexadecimal literals name one exact float each, and EXPECT_EQ allows no tolerance. This one
    // is about 533 million.
    EXPECT_EQ(score.scorePerSecond, 0x1.fc08f4p+28f);
    EXPECT_EQ(score.mainScore, 0x1.3d1baep+32f);
    EXPECT_EQ(score.clickScore, 0x1.6dc900p+25f);
    EXPECT_EQ(score.royalPoints, 0x1.53ec88p+2f);
    // This total ends 1024 below mainScore, which is two float steps at this size. mainScore was
    // given a start of 1234.5 and this total was not, so the two cannot be swapped.
    EXPECT_EQ(stats.totalScore, 0x1.3d1baap+32f);
    EXPECT_EQ(stats.multiplier, 0x1.2c68b2p+13f);
    EXPECT_EQ(buildings.building3GPS, 0x1.07b4a4p+17f);
    EXPECT_EQ(buildings.building3TotalScore, 0x1.3d4556p+23f);
    EXPECT_EQ(buildings.building3Percentage, 0x1.f39ad0p+0f);
    EXPECT_EQ(buildings.building3Price, 0x1.46d2ccp+28f);
    EXPECT_THAT(
        log.lines,
        IsSupersetOf({"Building 1: 137, Building 2: 91, Building 3: 77, Building 4: 53, Building 5: 41, "
                      "Building 6: 29, Building 7: 17, Building 8: 11, Building 9: 7, Building 10: 3",
                      "Upgrade 1: 17, Upgrade 2: 16, Upgrade 3: 13, Upgrade 4: 11, Upgrade 5: 7, Upgrade 6: 5, "
                      "Upgrade 7: 3, Upgrade 8: 2, Upgrade 9: 1, Upgrade 10: 0, Base Upgrades: 9, Click Upgrades: 9"}));
}

TEST_F(Production, WithNoBuildingSharesAreZeroAndOnlyAnUpgradedKindShowsARate) {
    // An upgrade without a building gives a rate of 6 for its kind but adds nothing to production.
    // With a total of zero the share must come out as 0, where a plain 0/0 would give NaN and fail
    // the comparison.
    upgrades.upgrade2 = 1;
    frames(2);
    EXPECT_EQ(score.clickScore, 1);
    EXPECT_EQ(stats.multiplier, 0);
    EXPECT_EQ(buildings.building1GPS, 0);
    EXPECT_EQ(buildings.building2GPS, 6);
    EXPECT_EQ(buildings.building2Percentage, 0);
}

TEST_F(Production, LifetimePointsCountAFrameLaterAndMayLowerIt) {
    buildings.building2 = 1;
    // One building of this kind makes 4 a second. The points multiply that: 4 * 0.5 = 2 and 4 * 3
    // = 12. Zero points, negative zero included, mean no multiplier, so 4 remains. Neighboring
    // results differ, so the check after the first frame can tell that the change is not yet in
    // effect.
    for (const auto& [points, production] : {std::pair{0.5f, 2.0f}, {3.0f, 12.0f}, {-0.0f, 4.0f}}) {
        score.royalPointsController = points;
        frames(1);
        EXPECT_NE(score.scorePerSecond, production);
        frames(1);
        EXPECT_EQ(score.scorePerSecond, production);
    }
}

TEST_F(Production, TheDecreeRunsOnlyWhileOwnedAndPaysItsLastFrame) {
    buildings.building2 = 1;
    score.royalDecreeTimer = 0.5f;
    // Only a value of exactly 1 counts as owned. With 2 the timer stands still for two whole
    // seconds.
    royal.royalUpgrade3 = 2;
    frames(2, 1);
    EXPECT_EQ(score.royalDecreeTimer, 0.5f);

    royal.royalUpgrade3 = 1;
    // The first of these frames takes the timer from 0.5 to -0.5, and the higher rate still shows
    // after the second. The third returns to 4. The timer is neither clamped to zero nor lowered
    // any further once it has run out.
    frames(2, 1);
    EXPECT_EQ(score.scorePerSecond, 5);
    frames(1, 1);
    EXPECT_EQ(score.scorePerSecond, 4);
    EXPECT_EQ(score.royalDecreeTimer, -0.5f);
}

TEST_F(Production, UpgradePricesRoundHalfToEvenInDoublePrecision) {
    // 5 * 1.5 = 7.5 gives 8, 3 * 1.5 = 4.5 gives 4 and 12.5 gives 12, so halves go to the even
    // neighbor. 15 * 1.1f shows the precision: as a double it is slightly above 16.5 and gives 17,
    // while a float product would be 16.5 and give 16. 20 to the power 30 is about 1.07e39, beyond
    // float, so the price becomes infinite.
    const struct {
        float multiplier, base;
        int level;
        float price;
    } cases[]{{1.5f, 5, 1, 8},   {1.5f, 5, 2, 11},  {1.5f, 3, 1, 4},
              {1.1f, 15, 1, 17}, {2, 12.5f, 0, 12}, {20, 1, 30, INFINITY}};
    for (const auto& each : cases) {
        upgrades.multiplier = each.multiplier;
        EXPECT_EQ(upgrades.CalculateUpgradePrice(each.base, each.level), each.price);
    }
    // A click factor of 3 differs from the 20 of the base price, so mixing them up would show: 500
    // * 3 * 3 = 4500 against 1000 * 20 * 20 = 400000.
    upgrades.multiplierClick = 3;
    upgrades.clickUpgrades = upgrades.baseUpgrades = 2;
    frames(1);
    EXPECT_EQ(upgrades.clickUpgradesPrice, 500 * 3 * 3);
    EXPECT_EQ(upgrades.baseUpgradesPrice, 1000 * 20 * 20);
}

TEST_F(Production, AtTheCeilingThePlayerCanStillBuyAscendSaveAndRestart) {
    score.mainScore = score.royalPointsController = score.royalPointsAcquired = largestFloat;
    stats.totalScoreClicks = largestFloat;
    stats.totalClicks = std::numeric_limits<int>::max();
    buildings.building1 = 100;
    buildings.building10 = 500;
    upgrades.upgrade5 = 1000; // an infinite factor on a kind with no buildings
    upgrades.clickUpgrades = 200;
    frames(5, 1);
    click("addScore");
    // Equality with the largest finite float rules out infinity as well as NaN, which infinity
    // times zero buildings would produce for the upgraded kind above.
    for (const float amount : {score.mainScore, score.scorePerSecond, score.clickScore, stats.totalScore,
                               stats.totalScoreClicks, buildings.building10GPS, buildings.building10TotalScore})
        EXPECT_EQ(amount, largestFloat);
    // The click count must stop at its maximum, since going past it would be signed overflow,
    // which is undefined in C++.
    EXPECT_EQ(stats.totalClicks, std::numeric_limits<int>::max());

    click("buyBuilding10");
    click("buyBuilding1");
    EXPECT_EQ(buildings.building10, 500) << "an infinite price can't be paid";
    EXPECT_EQ(buildings.building1, 101);

    score.royalPoints = largestFloat;
    click("royalAscencion");
    // The new game sees only what ascending flushed. Had infinity or NaN been saved, it would come
    // back here and spoil the multiplier of the next run.
    Game restarted(store.durable);
    restarted.frames(2);
    EXPECT_EQ(restarted.score.royalPointsController, largestFloat);
    EXPECT_EQ(restarted.score.royalPointsAcquired, largestFloat);
    restarted.buildings.building1 = 1;
    restarted.frames(1);
    EXPECT_EQ(restarted.stats.multiplier, largestFloat);
}

TEST_F(Production, TheFirstOpenDateIsStoredOnceWithoutAFlush) {
    frames(1);
    EXPECT_THAT(log.lines, Contains("Game opened for the first time on: 1000000"));
    EXPECT_EQ(store.flushes, 0);

    // Starts from values rather than durable, because nothing has been flushed. The clock is an
    // hour further on, so reading 1000000 again proves that the first date was not overwritten.
    Game later(store.values);
    later.clock.time += std::chrono::hours(1);
    later.frames(1);
    EXPECT_THAT(later.log.lines, Contains("Game was first opened on: 1000000"));

    // A date that does not parse is reported and kept as it is, and it must not stop the other
    // values from loading.
    Game garbled({{"FirstOpenDate", "yesterday"}, {"totalScore", 5.0}});
    garbled.frames(1);
    EXPECT_THAT(garbled.log.lines, Contains(StartsWith("error: The stored text 'yesterday'")));
    EXPECT_EQ(garbled.stats.savedDate, "yesterday");
    EXPECT_EQ(garbled.stats.totalScore, 5);
}

} // namespace
