/*
 * Exercises the ways gold and royal points are earned by tapping and spent, together with the ad
 * counters and the ad boost that hang on them. A typical test calls settle() to get past start-up,
 * sets the balance, taps a button by its handler's name and checks score, counts, stored keys,
 * sounds and log at once. Effects of a purchase are checked before another frame runs, whereas
 * interstitials and the end of the boost need frames to pass.
 */
#include "tests/fakes/Game.h"

#include <cmath>

namespace {

using namespace fakes;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Purchases : GameTest {};

TEST_F(Purchases, ATapEarnsItsValueAndCountsTowardsTheRun) {
    settle();
    // Set after settle() and used before another frame, because running frames works the click
    // value out again from the current state.
    score.clickScore = 2.5f;
    click("addScore");
    EXPECT_THAT((std::array{score.mainScore, stats.totalScore, stats.totalScoreClicks}), testing::Each(2.5f));
    EXPECT_EQ(stats.totalClicks, 1);
    EXPECT_THAT(log.take(), ElementsAre("Score added + 2.5"));
    EXPECT_EQ(audio.clicks, 1);
}

// Runs one purchase in a fresh Game per handler. The owned and price arguments are functions, so
// they read the current value each time they are called, before and after the purchase.
TEST(Purchase, NeedsTheExactPriceAndRepricesAndCountsAtOnce) {
    const auto check = [](const char* handler, auto owned, auto price, float next, int Stats::*bought,
                          const char* counter, int left) {
        SCOPED_TRACE(handler);
        Game game;
        game.settle();
        // Two balances must be refused: the largest float below the price, and NaN. Every ordered
        // comparison with NaN is false, so a test written as "refuse if the score is less than the
        // price" would let NaN through.
        for (const float tooLittle : {std::nextafter(price(game), 0.0f), NAN}) {
            game.score.mainScore = tooLittle;
            game.click(handler);
        }
        EXPECT_EQ(owned(game), 0);
        EXPECT_FALSE(game.store.hasKey(counter));

        // Paying the exact price is enough and leaves zero. No frame runs between the tap and the
        // checks, so the new price and the count have to be in place when the handler returns.
        game.score.mainScore = price(game);
        game.click(handler);
        EXPECT_EQ(owned(game), 1);
        EXPECT_EQ(game.score.mainScore, 0);
        EXPECT_EQ(price(game), next);
        EXPECT_EQ(game.stats.*bought, 1);
        // The counter goes down by one from 20 for buildings and from 10 for upgrades, and its key
        // first appears with a successful purchase.
        EXPECT_EQ(game.store.getInt(counter), left);
        // One click in total: the two refused taps must be silent.
        EXPECT_EQ(game.audio.clicks, 1);
        EXPECT_EQ(game.store.flushes, 0);
        EXPECT_THAT(game.log.lines, IsEmpty());
    };
    // clang-format off
    check("buyBuilding2",  [](Game& g) { return g.buildings.building2; },    [](Game& g) { return g.buildings.building2Price; },
          100 * 1.18f, &Stats::buildingBought, "adBuilding", 19);
    check("buyUpgrade3",   [](Game& g) { return g.upgrades.upgrade3; },      [](Game& g) { return g.upgrades.upgrade3Price; },
          2e5f, &Stats::upgradesBought, "adUpgrade", 9);
    check("buyClickScore", [](Game& g) { return g.upgrades.clickUpgrades; }, [](Game& g) { return g.upgrades.clickUpgradesPrice; },
          1e4f, &Stats::upgradesBought, "adUpgrade", 9);
    // clang-format on
}

TEST_F(Purchases, ARoyalUpgradeCostsSpendablePointsOnlyAndLocksItsButton) {
    settle();
    // The price is 100. The 150 points here must not help to pay it, nor be reduced by it: the
    // first tap fails at 99.5 acquired points, and the second takes the acquired points to zero
    // while the 150 stay.
    score.royalPointsController = 150;
    score.royalPointsAcquired = 99.5f;
    click("buyRoyalUpgrade2");
    EXPECT_THAT(log.take(), ElementsAre("Not enough royal points"));
    EXPECT_TRUE(button("buyRoyalUpgrade2").interactable);

    score.royalPointsAcquired = 100;
    click("buyRoyalUpgrade2");
    EXPECT_EQ(royal.royalUpgrade2, 1);
    EXPECT_EQ(score.royalPointsAcquired, 0);
    EXPECT_EQ(score.royalPointsController, 150);
    EXPECT_FALSE(button("buyRoyalUpgrade2").interactable);
    EXPECT_EQ(audio.clicks, 1);
    // A royal upgrade does not count towards the next interstitial, so the counter keeps its full
    // 10.
    EXPECT_EQ(score.upgradesBeforeAd, 10);
}

TEST_F(Purchases, AtStartOnlyAFlagOfExactlyOneLocksItsButton) {
    // The stored 2 leaves its button open just as a missing flag does.
    store.values = {{"royalUpgrade1", 2}, {"royalUpgrade3", 1}};
    frames(2);
    EXPECT_TRUE(button("buyRoyalUpgrade1").interactable);
    EXPECT_TRUE(button("buyRoyalUpgrade2").interactable);
    EXPECT_FALSE(button("buyRoyalUpgrade3").interactable);
}

TEST_F(Purchases, OnlyTheFirstMissingReferenceIsReportedAndATapWithoutScoreDoesNothing) {
    auto& handlers = the<ButtonScore>();
    // Two references are missing but a single error is expected, the one for stats, so the check
    // stops at its first finding.
    handlers.stats = nullptr;
    handlers.clickSound = nullptr;
    frames(1);
    EXPECT_THAT(log.lines, Contains(StartsWith("error")).Times(1));
    EXPECT_THAT(log.take(), Contains("error: Stats reference is not set!buttonScore"));

    handlers.score = nullptr;
    handlers.addScore();
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(Purchases, ACounterAtOrPastZeroRestartsAndRequestsOneInterstitial) {
    settle();
    score.mainScore = 1e6f;
    // Both building purchases happen before a frame runs, taking that counter from 1 to 0 and on
    // to -1. It must still lead to one interstitial, and the upgrade counter to another, hence two
    // in all. Afterwards both start again from 20 and 10.
    score.buildingsBeforeAd = score.upgradesBeforeAd = 1;
    click("buyBuilding1");
    click("buyBuilding1");
    click("buyUpgrade1");
    frames(3);
    EXPECT_THAT(ads.take(), ElementsAre("show Interstitial_Android", "show Interstitial_Android"));
    EXPECT_EQ(store.getInt("adBuilding"), 20);
    EXPECT_EQ(store.getInt("adUpgrade"), 10);

    // A negative stored counter is treated like one that has just run out: it restarts at 20 and
    // requests an interstitial. The 3 is still positive and is kept.
    Game stored({{"adBuilding", -7}, {"adUpgrade", 3}});
    stored.frames(3);
    EXPECT_THAT(stored.ads.requests, Contains(StartsWith("show")).Times(1));
    EXPECT_EQ(stored.text("buildingsBeforeAd"), "20 Buildings before Ad");
    EXPECT_EQ(stored.text("upgradesBeforeAd"), "3 Upgrades before Ad");
}

TEST_F(Purchases, TheBoostRestartsRatherThanAddsAndPaysItsLastFrame) {
    buildings.building2 = 1;
    settle();
    click("openAdPanel");
    score.adSucess();
    EXPECT_TRUE(active("goldVFX") && !active("adPanel"));
    // Ten seconds into the boost a second one starts. 59 s later it must still run, so the time
    // was not left at the 50 s remaining. It ends at 60 s, so the time was not added up to 110 s
    // either.
    frames(10, 1);
    score.adSucess();
    frames(59, 1);
    EXPECT_THAT(ads.take(), IsEmpty());

    frames(1, 1);
    // The frame that ends the boost still shows 4 * 5 = 20, although the effect is already off.
    // The plain rate of 4 is checked two frames later.
    EXPECT_EQ(score.scorePerSecond, 20);
    EXPECT_FALSE(active("goldVFX"));
    frames(2, 1);
    EXPECT_EQ(score.scorePerSecond, 4);
    EXPECT_THAT(ads.take(), ElementsAre("load Brambleward"));
}

} // namespace
