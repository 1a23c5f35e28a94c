/*
 * Starts the ad service with the stored game id and logs how that ended. The component passes
 * itself as the listener, so it has to stay alive until the service has reported success or
 * failure.
 */
#include "Assets/Scripts/Advertising/AdsInitializer.h"

#include <utility>

namespace game {

AdsInitializer::AdsInitializer(SceneValues values)
    : _androidGameId(std::move(values.androidGameId)), _iOSGameId(std::move(values.iOSGameId)),
      _testMode(values.testMode) {}

void AdsInitializer::InitializeAds() {
    _gameId = _androidGameId;
    platform::Ads& ads = services().ads;
    if (!ads.isInitialized() && ads.isSupported())
        ads.initialize(_gameId, _testMode, *this);
}

void AdsInitializer::OnInitializationComplete() { log().info("Ad service initialization complete."); }

void AdsInitializer::OnInitializationFailed(platform::AdError error, const std::string& message) {
    log().info("Ad service initialization failed: " + nameOf(error) + " - " + message);
}

} // namespace game
