/*
 * Loads a full-screen advertisement shortly after the start and shows it on request. onWake picks
 * the unit id, onCreate sets the timer, and onFrame calls LoadAd once when it runs out. ShowAd is
 * a separate step for the caller.
 */
#include "Assets/Scripts/Advertising/InterstitialAdExample.h"

#include "Assets/Scripts/Advertising/FirstLoad.h"

namespace game {

using platform::AdError;

InterstitialAdExample::InterstitialAdExample(SceneValues values)
    : _androidAdUnitId(std::move(values.androidAdUnitId)), _iOsAdUnitId(std::move(values.iOsAdUnitId)) {}

// Chooses the id in the wake-up step, so it is set before the timer can lead to a load.
void InterstitialAdExample::onWake() {
    const bool onIOS = services().application.devicePlatform() == platform::DevicePlatform::IOS;
    _adUnitId = onIOS ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAdExample::onCreate() { timer = firstLoadDelay; }

void InterstitialAdExample::onFrame() {
    countDownToFirstLoad(timer, adFirstLoaded, frameTime(), [this] { LoadAd(); });
}

void InterstitialAdExample::LoadAd() {
    log().info("Loading Ad: " + _adUnitId);
    // The component is its own listener. A failed load is logged and not tried again here.
    services().ads.load(_adUnitId, *this);
}

void InterstitialAdExample::ShowAd() {
    log().info("Showing Ad: " + _adUnitId);
    services().ads.show(_adUnitId, *this);
}

void InterstitialAdExample::OnAdFailedToLoad(const std::string& unitId, AdError error, const std::string& message) {
    log().info("Error loading Ad Unit: " + unitId + " - " + nameOf(error) + " - " + message);
}

void InterstitialAdExample::OnAdShowFailure(const std::string& unitId, AdError error, const std::string& message) {
    log().info("Error showing Ad Unit " + unitId + ": " + nameOf(error) + " - " + message);
}

} // namespace game
