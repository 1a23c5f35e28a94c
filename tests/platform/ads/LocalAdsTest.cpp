/*
 * Runs the local advertisements on a bare stage and checks the order and timing of their reports.
 * The fixture is itself the listener for initializing, loading and showing, and turns each report
 * into a log line. `reports()` ties the tests together: it requires silence up to that point, runs
 * one frame and returns what that frame brought. The visible parts are reached by object name, as
 * a player would tap them.
 */
#include "platform/ads/LocalAds.h"

#include "tests/fakes/Fakes.h"

namespace {

using namespace fakes;
using testing::ElementsAre;
using testing::IsEmpty;
using Unit = const std::string&;

struct LocalAdsTest : testing::Test, Stage, AdInitializationListener, AdLoadListener, AdShowListener {
    void OnInitializationComplete() override {}
    void OnInitializationFailed(AdError error, Unit) override { log.info(nameOf(error)); }
    void OnAdLoaded(Unit unit) override { log.info("loaded " + unit); }
    void OnAdFailedToLoad(Unit, AdError error, Unit) override { log.info(nameOf(error)); }
    void OnAdShowFailure(Unit, AdError error, Unit) override { log.info(nameOf(error)); }
    void OnAdShowStart(Unit unit) override { log.info("started " + unit); }
    void OnAdShowClick(Unit unit) override { log.info("clicked " + unit); }
    void OnAdShowComplete(Unit, AdCompletion how) override {
        log.info(how == AdCompletion::Completed ? "completed" : "skipped");
    }

    /// Nothing may have been reported before the frame.
    Lines reports() {
        EXPECT_THAT(log.take(), IsEmpty());
        frames(1, 0.25f);
        return log.take();
    }
    void click(std::string_view name) { object(name).find<Button>()->onClick.notify(); }
    // The returned callback keeps just the pointer, so the text has to outlive it; string literals
    // do.
    auto note(const char* line) {
        return [this, line] { log.info(line); };
    }

    LocalAds local{scene.root().addChild("layer"), "reward", {}};
};

TEST_F(LocalAdsTest, FailsWhenNotInitializedNotLoadedOrAlreadyShowing) {
    // The empty game id is refused, which leaves the advertisements uninitialized; that is why the
    // load after it fails too. Failures are reported in the order of the requests.
    local.initialize("", true, *this);
    local.load("pause", *this);
    local.show("pause", *this);
    EXPECT_THAT(reports(), ElementsAre("InvalidArgument", "NotInitialized", "NotReady"));

    local.initialize("game", true, *this);
    local.load("pause", *this);
    local.load("reward", *this);
    EXPECT_THAT(reports(), ElementsAre("loaded pause", "loaded reward"));
    local.show("pause", *this);
    // This unit is loaded, so the refusal is due only to the one still showing.
    local.show("reward", *this);
    EXPECT_THAT(reports(), ElementsAre("started pause", "AlreadyShowing"));

    click("adInterstitial");
    click("adClose");
    // A showing uses up what was loaded, so the same unit isn't ready again until another load.
    local.show("pause", *this);
    EXPECT_THAT(reports(), ElementsAre("clicked pause", "completed", "NotReady"));
}

TEST_F(LocalAdsTest, ARewardedShowingCanOnlyBeSkippedForFiveSeconds) {
    local.initialize("game", true, *this);
    local.load("reward", *this);
    reports();
    local.show("reward", *this);
    // Nineteen quarters make 4.75 seconds, the last frame before the limit; the twentieth reaches
    // exactly 5. A quarter is exact in binary, so no rounding blurs the edge.
    frames(19, 0.25f);
    EXPECT_TRUE(object("adSkip").isVisible() && !object("adClose").isVisible());
    frames(1, 0.25f);
    EXPECT_TRUE(!object("adSkip").isVisible() && object("adClose").isVisible());
}

TEST_F(LocalAdsTest, ABannerAskedForEarlyShowsOnceItHasLoaded) {
    local.initialize("game", true, *this);
    // The callbacks stand in the order clicked, hidden, shown. The early request is neither
    // reported as a failure nor lost, but waits for the load below.
    local.showBanner("banner", {note("clicked"), note("hidden"), note("shown")});
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_FALSE(object("adBanner").isVisible());

    local.loadBanner("banner", {note("loaded"), {}});
    frames(2);
    EXPECT_THAT(log.take(), ElementsAre("loaded", "shown"));
    // The banner has to touch the lower edge of the screen.
    EXPECT_EQ(object("adBanner").rect().bottom(), screenHeight);

    click("adBanner");
    local.hideBanner(false);
    EXPECT_THAT(reports(), ElementsAre("clicked", "hidden"));
    EXPECT_FALSE(object("adBanner").isVisible());
}

} // namespace
