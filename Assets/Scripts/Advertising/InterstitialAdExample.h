#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace game {

/// Shows an interstitial whenever the economy asks, and loads the next after each showing.
/// A load that fails is logged and not tried again.
class InterstitialAdExample : public platform::Component,
                              public platform::AdLoadListener,
                              public platform::AdShowListener {
public:
    struct SceneValues {
        std::string androidAdUnitId = "Interstitial_Android"; ///< used on every platform but iOS
        std::string iOsAdUnitId = "Interstitial_iOS";
    };

    explicit InterstitialAdExample(SceneValues values);

    void LoadAd();
    /// Asks whether or not an advertisement is loaded; the service reports what comes of it.
    void ShowAd();

    void OnAdLoaded(const std::string&) final {}
    void OnAdFailedToLoad(const std::string& unitId, platform::AdError error, const std::string& message) final;
    void OnAdShowFailure(const std::string& unitId, platform::AdError error, const std::string& message) final;
    void OnAdShowStart(const std::string&) final {}
    void OnAdShowClick(const std::string&) final {}
    void OnAdShowComplete(const std::string&, platform::AdCompletion) final { LoadAd(); }

private:
    void onWake() override;
    void onCreate() override;
    void onFrame() override;

    std::string _androidAdUnitId;
    std::string _iOsAdUnitId;
    std::string _adUnitId;
    float timer{};
    bool adFirstLoaded{};
};

} // namespace game
