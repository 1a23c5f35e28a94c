/*
 * Drives the game's advertising components against fake services and compares the requests and log
 * lines they leave behind. The usual path is to let the game start, play the ad service's part by
 * calling its callbacks directly, then read the recorded requests with take(), which empties the
 * record so that the next check sees new entries. Time passes only through frames(), so delays are
 * checked by stopping just short of them and then stepping over. The last test builds a single
 * component on a bare stage instead of a whole game.
 */
#include "Assets/Scripts/Advertising/AdsInitializer.h"
#include "Assets/Scripts/Advertising/InterstitialAdExample.h"
#include "Assets/Scripts/Advertising/RewardedAdsButton.h"
#include "tests/fakes/Game.h"

namespace {

using namespace fakes;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

// The references are looked up while the fixture is constructed. This works because the GameTest
// base, which holds the game, is constructed before them.
struct Advertising : GameTest {
    bool rewardedIsReady() const { return button("showAdButton").interactable; }

    InterstitialAdExample& interstitial = the<InterstitialAdExample>();
    RewardedAdsButton& rewarded = the<RewardedAdsButton>();
};

TEST_F(Advertising, StartsOnWakingAndLoadsOnceAfterASecond) {
    application.device = DevicePlatform::IOS;
    frames(0);
    // InitializeAds() is called by hand on top of the waking in frames(0), yet a single initialize
    // request is expected, so repeating the call must not reach the service twice.
    the<AdsInitializer>().InitializeAds();
    EXPECT_THAT(ads.take(), ElementsAre("initialize coinshire test"));
    // Three frames of 0.25 s make 0.75 s, still short of the one-second delay. The fourth frame
    // below reaches exactly 1 s and releases the loads.
    frames(3, 0.25f);
    EXPECT_THAT(ads.take(), IsEmpty());
    EXPECT_EQ(ads.bannerPosition, BannerPosition::BottomCenter);
    frames(1, 0.25f);
    EXPECT_THAT(ads.take(),
                ElementsAre("load Interstitial_iOS", "load Brambleward", "load Banner_Android", "show Banner_Android"));
    // Two more seconds pass to show that the delayed loading does not repeat.
    frames(8, 0.25f);
    EXPECT_THAT(ads.take(), IsEmpty());
}

TEST_F(Advertising, AnUnsupportedServiceIsLeftAlone) {
    ads.supported = false;
    frames(0);
    EXPECT_THAT(ads.take(), IsEmpty());
}

TEST_F(Advertising, TheInterstitialReloadsAfterAnyShowingButNotAfterAFailure) {
    settle();
    // Neither failure may cause a request. The six seconds that follow are longer than the
    // five-second retry of the rewarded ad, so a retry here would show up as an extra load. The
    // one load expected below comes from OnAdShowComplete(), even though the ad was skipped.
    interstitial.OnAdFailedToLoad("unit", AdError::NotInitialized, "why");
    interstitial.ShowAd();
    interstitial.OnAdShowFailure("unit", AdError::NotReady, "why");
    frames(6, 1);
    interstitial.OnAdShowComplete("unit", AdCompletion::Skipped);
    EXPECT_THAT(ads.take(), ElementsAre("show Interstitial_Android", "load Interstitial_Android"));
    EXPECT_THAT(log.take(),
                ElementsAre("Error loading Ad Unit: unit - NotInitialized - why", "Showing Ad: Interstitial_Android",
                            "Error showing Ad Unit unit: NotReady - why", "Loading Ad: Interstitial_Android"));
}

TEST_F(Advertising, TheBannerButtonsWorkOnceLoadedAndOnceForEachTap) {
    settle();
    // A failed load must leave both buttons locked and is not retried by itself: the one load
    // request in the list below comes from the tap on the load button.
    ads.bannerLoad.error("why");
    EXPECT_FALSE(button("_showBannerButton").interactable || button("_hideBannerButton").interactable);
    click("_loadBannerButton");
    ads.bannerLoad.loaded();
    // The loaded callback arrives twice on purpose. If each arrival attached another handler to
    // the buttons, the single taps below would produce two hide and two show requests.
    ads.bannerLoad.loaded();
    EXPECT_TRUE(button("_showBannerButton").interactable && button("_hideBannerButton").interactable);
    click("_hideBannerButton");
    click("_showBannerButton");
    ads.bannerShow.shown();
    ads.bannerShow.clicked();
    ads.bannerShow.hidden();
    EXPECT_THAT(ads.take(), ElementsAre("load Banner_Android", "hide banner", "show Banner_Android"));
    EXPECT_THAT(log.take(),
                ElementsAre("Banner Error: why", "Banner loaded", "Banner loaded", "Attempting to show banner",
                            "Banner shown", "Banner clicked", "Banner hidden"));

    // The rewarded ad is made ready first, so its button has something to show when the scene
    // stops. After that, taps on these buttons must no longer reach the ad service, which means
    // the handlers have to be detached on stopping.
    rewarded.OnAdLoaded("Brambleward");
    scene.stop();
    for (const char* name : {"_loadBannerButton", "_showBannerButton", "_hideBannerButton", "showAdButton"})
        click(name);
    EXPECT_THAT(ads.take(), IsEmpty());
}

TEST_F(Advertising, ACompletedViewIsRewardedAndThenTheNextIsLoaded) {
    settle();
    // Unit ids are compared with their case: "brambleward" is logged as loaded but does not make
    // the button ready.
    rewarded.OnAdLoaded("brambleward");
    EXPECT_FALSE(rewardedIsReady());
    // Asking for an ad before one is ready gives the warning and no request, which is why the
    // request list below has a single show.
    rewarded.ShowAd();
    // As with the banner, a repeated loaded callback must not make one tap show two ads.
    rewarded.OnAdLoaded("Brambleward");
    rewarded.OnAdLoaded("Brambleward");
    EXPECT_TRUE(rewardedIsReady());
    click("showAdButton");
    EXPECT_FALSE(rewardedIsReady());
    rewarded.OnAdShowStart("Brambleward");
    rewarded.OnAdShowClick("Brambleward");
    rewarded.OnAdShowComplete("Brambleward", AdCompletion::Completed);
    EXPECT_EQ(score.adMultiplier, 5);
    EXPECT_THAT(ads.take(), ElementsAre("show Brambleward", "load Brambleward"));
    EXPECT_THAT(log.take(),
                ElementsAre("Ad Loaded: brambleward", "warning: Ad not ready yet.", "Ad Loaded: Brambleward",
                            "Ad Loaded: Brambleward", "Showing ad with unit ID: Brambleward",
                            "Ad show started for Ad Unit: Brambleward", "Ad clicked for Ad Unit: Brambleward",
                            "Rewarded ad completed.", "Attempting to load ad with unit ID: Brambleward"));
}

TEST_F(Advertising, AnyOtherEndingGrantsNothingButReloadsItsOwnUnit) {
    settle();
    // Callbacks that name another unit are ignored for reward and reload. The completion leaves no
    // log line at all, while the failure is still reported.
    rewarded.OnAdShowComplete("other", AdCompletion::Completed);
    rewarded.OnAdShowFailure("other", AdError::NotReady, "why");
    EXPECT_THAT(log.take(), ElementsAre("error: Error showing Ad Unit other: NotReady - why"));
    rewarded.OnAdShowComplete("Brambleward", AdCompletion::Skipped);
    rewarded.OnAdShowComplete("Brambleward", AdCompletion::Unknown);
    rewarded.OnAdShowFailure("Brambleward", AdError::NotReady, "why");
    // Three loads match the three endings of the component's own unit: skipped, unknown and
    // failed. A fourth would mean that the foreign unit had caused a reload.
    EXPECT_EQ(ads.take(), Lines(3, "load Brambleward"));
    EXPECT_EQ(score.adMultiplier, 1);
}

TEST_F(Advertising, AFailedRewardedLoadIsRetriedAfterFiveSeconds) {
    settle();
    rewarded.OnAdLoaded("Brambleward");
    // Unlike the show callbacks, a failed load is acted on whichever unit it names: the ready
    // button is locked again and the component's own unit is requested after the delay.
    rewarded.OnAdFailedToLoad("other", AdError::NotInitialized, "why");
    EXPECT_EQ(log.take().back(), "error: Error loading Ad Unit other: NotInitialized - why");
    EXPECT_FALSE(rewardedIsReady());
    // Four seconds must stay silent and the fifth brings the request, which fixes the delay at
    // five seconds for one-second frames.
    frames(4, 1);
    EXPECT_THAT(ads.take(), IsEmpty());
    frames(1, 1);
    EXPECT_THAT(ads.take(), ElementsAre("load Brambleward"));
}

TEST(Rewarded, LoadsNothingWithoutAUnitId) {
    Stage stage;
    Object& object = stage.scene.root().addChild("ad");
    object.add<RewardedAdsButton>(
        RewardedAdsButton::SceneValues{.showAdButton = &object.add<Button>(), .androidAdUnitId = ""});
    // Ten seconds cover the five-second retry delay twice, so one error line and no request show
    // that this failure is not retried.
    stage.frames(10, 1);
    EXPECT_THAT(stage.log.lines, ElementsAre("error: Ad unit ID is null or empty, ad cannot be loaded."));
    EXPECT_THAT(stage.ads.requests, IsEmpty());
}

} // namespace
