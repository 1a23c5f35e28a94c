/*
 * Answers ad requests with state kept in memory and with listener calls posted to the scene. A
 * full-screen unit passes through three stages: load records it, show uses it up and starts its
 * clock, and a tap on an exit ends it, while a per-frame step chooses which exit is offered. The
 * banner goes its own way, visible only while it is both loaded and wanted. Loading succeeds only
 * after initialization has.
 */
#include "platform/ads/LocalAds.h"

#include "platform/scene/EveryFrame.h"

#include <cmath>

namespace platform {
namespace {

constexpr const char* notInitializedMessage = "The ad service has not been initialized.";

} // namespace

LocalAds::LocalAds(Object& layer, std::string rewardedUnit, const AdPictures& pictures)
    : scene(layer.scene()), rewardedUnit(std::move(rewardedUnit)), views(layer, pictures) {
    // The scene keeps handlers that capture this, so the object must outlive the scene's frames.
    layer.add<EveryFrame>([this] { updateShowing(); });
    views.banner->onClick.bindInScene([this] { report(bannerCallbacks.clicked); });
    views.interstitial->onClick.bindInScene([this] { reportClick(); });
    views.rewarded->onClick.bindInScene([this] { reportClick(); });
    views.skip->onClick.bindInScene([this] { endShowing(AdCompletion::Skipped); });
    views.close->onClick.bindInScene([this] { endShowing(AdCompletion::Completed); });
}

void LocalAds::initialize(const std::string& gameId, bool /*testMode*/, AdInitializationListener& listener) {
    scene.post([this, gameId, &listener] {
        initialized = !gameId.empty();
        if (initialized)
            listener.OnInitializationComplete();
        else
            listener.OnInitializationFailed(AdError::InvalidArgument, "The game id is empty.");
    });
}

void LocalAds::load(const std::string& unitId, AdLoadListener& listener) {
    // Whether the service is initialized is checked when the event runs. Events keep their order,
    // so a load requested right after initialize in the same frame still succeeds. The listener is
    // held by reference and must live until then.
    scene.post([this, unitId, &listener] {
        if (!initialized) {
            listener.OnAdFailedToLoad(unitId, AdError::NotInitialized, notInitializedMessage);
            return;
        }
        loadedUnits.insert(unitId);
        listener.OnAdLoaded(unitId);
    });
}

void LocalAds::show(const std::string& unitId, AdShowListener& listener) {
    const auto fail = [&](AdError error, const char* message) {
        scene.post([=, &listener] { listener.OnAdShowFailure(unitId, error, message); });
    };
    // Comes before the erase, so that a refused request doesn't use up a loaded unit.
    if (showing)
        return fail(AdError::AlreadyShowing, "Another advertisement is being shown.");
    if (loadedUnits.erase(unitId) == 0)
        return fail(AdError::NotReady, "No advertisement is loaded.");

    const bool isRewarded = unitId == rewardedUnit;
    showing = {unitId, &listener, scene.timeSinceStart() + (isRewarded ? rewardedSeconds : 0)};
    views.rewarded->object().setActive(isRewarded);
    views.interstitial->object().setActive(!isRewarded);
    views.countdown->object().setActive(isRewarded);
    views.fullScreen->setActive(true);
    // Sets the exit and the countdown text now; otherwise those of the previous showing could
    // linger until the next per-frame step.
    updateShowing();
    scene.post([unitId, &listener] { listener.OnAdShowStart(unitId); });
}

void LocalAds::updateShowing() {
    if (!showing)
        return;
    // Rounds up, so 4.2 seconds left reads 5, and 0 comes only when the time is over. The tiny
    // subtraction keeps a rounding error from turning 5 into 6. An interstitial ends at its own
    // start, gets 0 and offers Close at once.
    const int secondsLeft = static_cast<int>(std::ceil(showing->endsAt - scene.timeSinceStart() - 1e-6));
    views.skip->object().setActive(secondsLeft > 0);
    views.close->object().setActive(secondsLeft <= 0);
    views.countdown->setText(secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) + " s" : "Reward earned");
}

void LocalAds::reportClick() {
    if (showing)
        scene.post([clicked = *showing] { clicked.listener->OnAdShowClick(clicked.unitId); });
}

void LocalAds::endShowing(AdCompletion completion) {
    // Posts a copy, because showing is cleared before the event runs. A second tap in the same
    // frame then finds nothing to report.
    if (showing)
        scene.post([ended = *showing, completion] { ended.listener->OnAdShowComplete(ended.unitId, completion); });
    showing.reset();
    views.fullScreen->setActive(false);
}

void LocalAds::loadBanner(const std::string& /*unitId*/, BannerLoadCallbacks callbacks) {
    scene.post([this, callbacks = std::move(callbacks)] {
        if (!initialized) {
            callbacks.error(notInitializedMessage);
            return;
        }
        bannerLoaded = true;
        callbacks.loaded();
        // If the loaded callback has already called showBanner, this finds no change and reports
        // nothing twice.
        updateBanner();
    });
}

void LocalAds::showBanner(const std::string& /*unitId*/, BannerShowCallbacks callbacks) {
    bannerCallbacks = std::move(callbacks);
    bannerWanted = true;
    updateBanner();
}

void LocalAds::hideBanner(bool destroy) {
    bannerWanted = false;
    // Without destroy the banner stays loaded, and showBanner alone can bring it back.
    bannerLoaded = bannerLoaded && !destroy;
    updateBanner();
}

void LocalAds::updateBanner() {
    Object& banner = views.banner->object();
    const bool shown = bannerLoaded && bannerWanted;
    if (shown == banner.isActive())
        return;
    banner.setActive(shown);
    report(shown ? bannerCallbacks.shown : bannerCallbacks.hidden);
}

void LocalAds::report(const std::function<void()>& callback) {
    if (callback)
        scene.post(callback);
}

} // namespace platform
