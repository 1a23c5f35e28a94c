/*
 * Declares the component that controls the banner and its three buttons. The scene supplies the
 * buttons, position and unit ids through SceneValues, and the lifecycle hooks do the rest. The
 * private accessors are the way to the buttons.
 */
#pragma once

#include "platform/ui/Button.h"

#include <string>

namespace game {

/// Places the banner, loads and shows it soon after the start, and drives its load, show and hide buttons.
class BannerAdExample : public platform::Component {
public:
    struct SceneValues {
        platform::Button* loadBannerButton{};
        platform::Button* showBannerButton{};
        platform::Button* hideBannerButton{};
        platform::BannerPosition bannerPosition = platform::BannerPosition::BottomCenter;
        std::string androidAdUnitId = "Banner_Android"; ///< used on every platform
        std::string iOSAdUnitId = "Banner_iOS";
    };

    explicit BannerAdExample(SceneValues values);

    void LoadBanner();

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void ShowBannerAd();
    void HideBannerAd();
    void OnBannerLoaded();
    void OnBannerError(const std::string& message);

    // The pointers may be null in SceneValues, so they are checked at each use and not in the
    // constructor. The name passed along tells which field was left unset.
    platform::Button& loadButton() const { return require(_loadBannerButton, "_loadBannerButton"); }
    platform::Button& showButton() const { return require(_showBannerButton, "_showBannerButton"); }
    platform::Button& hideButton() const { return require(_hideBannerButton, "_hideBannerButton"); }

    platform::Button* _loadBannerButton;
    platform::Button* _showBannerButton;
    platform::Button* _hideBannerButton;
    platform::BannerPosition _bannerPosition;
    std::string _androidAdUnitId;
    std::string _iOSAdUnitId;
    // Empty until onCreate fills it, so no banner may be requested before then.
    std::string _adUnitId;
    // Starts at zero, so onCreate must set it before the first onFrame, or the load would come
    // without its delay.
    float timer{};
    bool adFirstLoaded{};
};

} // namespace game
