/*
 * Runs a cycle of load, show and reload for one ad unit, driven by the callbacks of the ad
 * service. A countdown in onFrame triggers the first load; after that a finished or failed showing
 * leads back to LoadAd, and a failed load is repeated after a delay. OnAdLoaded unlocks the button
 * and hands it ShowAd as its click handler, and ShowAd locks it again.
 */
#include "Assets/Scripts/Advertising/RewardedAdsButton.h"

#include "Assets/Scripts/Advertising/FirstLoad.h"
#include "Assets/Scripts/Economy/Score.h"

namespace game {
namespace {

constexpr float retryDelay = 5;

} // namespace

using platform::AdError;

RewardedAdsButton::RewardedAdsButton(SceneValues values)
    : _showAdButton(values.showAdButton), _androidAdUnitId(std::move(values.androidAdUnitId)),
      _iOSAdUnitId(std::move(values.iOSAdUnitId)) {}

void RewardedAdsButton::onWake() {
    _adUnitId = _androidAdUnitId;
    setReady(false);
}

void RewardedAdsButton::onCreate() { timer = firstLoadDelay; }

void RewardedAdsButton::onFrame() {
    countDownToFirstLoad(timer, adFirstLoaded, frameTime(), [this] { LoadAd(); });
}

void RewardedAdsButton::onDestroy() { button().onClick.removeAdded(); }

void RewardedAdsButton::LoadAd() {
    if (_adUnitId.empty()) {
        log().error("Ad unit ID is null or empty, ad cannot be loaded.");
        return;
    }
    log().info("Attempting to load ad with unit ID: " + _adUnitId);
    services().ads.load(_adUnitId, *this);
}

void RewardedAdsButton::ShowAd() {
    if (!_adLoaded) {
        log().warning("Ad not ready yet.");
        return;
    }
    // Locked before the service is asked, so a second tap during the showing finds no ad ready and
    // can't request the same one twice.
    setReady(false);
    log().info("Showing ad with unit ID: " + _adUnitId);
    services().ads.show(_adUnitId, *this);
}

void RewardedAdsButton::OnAdLoaded(const std::string& unitId) {
    log().info("Ad Loaded: " + unitId);
    if (unitId != _adUnitId)
        return;
    // Each successful load of this unit comes through here, so the handler is replaced rather than
    // added; otherwise one tap would call ShowAd several times.
    button().onClick.replaceAdded([this] { ShowAd(); });
    setReady(true);
}

void RewardedAdsButton::OnAdFailedToLoad(const std::string& unitId, AdError error, const std::string& message) {
    log().error("Error loading Ad Unit " + unitId + ": " + nameOf(error) + " - " + message);
    setReady(false);
    // Each failed attempt schedules the next, so loading goes on for as long as it fails.
    callAfter(retryDelay, [this] { LoadAd(); });
}

void RewardedAdsButton::OnAdShowFailure(const std::string& unitId, AdError error, const std::string& message) {
    log().error("Error showing Ad Unit " + unitId + ": " + nameOf(error) + " - " + message);
    // ShowAd has already locked the button, so without this load it would stay locked.
    if (unitId == _adUnitId)
        LoadAd();
}

void RewardedAdsButton::OnAdShowStart(const std::string& unitId) {
    log().info("Ad show started for Ad Unit: " + unitId);
}

void RewardedAdsButton::OnAdShowClick(const std::string& unitId) { log().info("Ad clicked for Ad Unit: " + unitId); }

void RewardedAdsButton::OnAdShowComplete(const std::string& unitId, platform::AdCompletion completion) {
    if (unitId != _adUnitId)
        return;
    if (completion == platform::AdCompletion::Completed) {
        log().info("Rewarded ad completed.");
        require(score, "score").adSucess();
    }
    // However the showing ended, the advertisement is used up, and only a load brings the button back.
    LoadAd();
}

void RewardedAdsButton::setReady(bool ready) {
    button().interactable = ready;
    _adLoaded = ready;
}

} // namespace game
