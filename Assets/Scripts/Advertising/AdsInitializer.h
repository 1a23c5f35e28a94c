#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace game {

/// Starts the ad service in the wake-up step, before any component can ask it for an advertisement.
class AdsInitializer : public platform::Component, public platform::AdInitializationListener {
public:
    struct SceneValues {
        std::string androidGameId{}; ///< used on every platform
        std::string iOSGameId{};
        bool testMode = true;
    };

    explicit AdsInitializer(SceneValues values);

    /// Does nothing where the service is not supported or has been started already.
    void InitializeAds();

    void OnInitializationComplete() override;
    void OnInitializationFailed(platform::AdError error, const std::string& message) override;

private:
    void onWake() override { InitializeAds(); }

    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode;
    std::string _gameId;
};

} // namespace game
