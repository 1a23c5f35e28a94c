#pragma once

#include "platform/ui/Button.h"

#include <string>

namespace game {

class Score;

/// The rewarded advertisement: keeps one loaded, lets its button show it, and grants the boost when it has been
/// watched to the end. The button is interactable exactly while an advertisement is ready.
class RewardedAdsButton : public platform::Component, public platform::AdLoadListener, public platform::AdShowListener {
public:
    struct SceneValues {
        platform::Button* showAdButton{};
        std::string androidAdUnitId = "Brambleward"; ///< used on every platform
        std::string iOSAdUnitId = "Brambleward";
    };

    explicit RewardedAdsButton(SceneValues values);

    Score* score{};

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(const std::string& unitId) final;
    void OnAdFailedToLoad(const std::string& unitId, platform::AdError error, const std::string& message) final;
    void OnAdShowFailure(const std::string& unitId, platform::AdError error, const std::string& message) final;
    void OnAdShowStart(const std::string& unitId) final;
    void OnAdShowClick(const std::string& unitId) final;
    void OnAdShowComplete(const std::string& unitId, platform::AdCompletion completion) final;

private:
    void onWake() override;
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void setReady(bool ready);
    platform::Button& button() const { return require(_showAdButton, "_showAdButton"); }

    platform::Button* _showAdButton;
    std::string _androidAdUnitId;
    std::string _iOSAdUnitId;
    std::string _adUnitId;
    bool _adLoaded{};
    float timer{};
    bool adFirstLoaded{};
};

} // namespace game
