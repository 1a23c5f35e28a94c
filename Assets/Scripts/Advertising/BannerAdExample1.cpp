/*
 * Runs the banner advertisement from first load to removal. onCreate prepares the buttons and the
 * timer, onFrame makes the first request when the timer runs out, and a reported load unlocks the
 * show and hide buttons. Errors are logged and leave the buttons as they were.
 */
#include "Assets/Scripts/Advertising/BannerAdExample1.h"

#include "Assets/Scripts/Advertising/FirstLoad.h"

namespace game {

BannerAdExample::BannerAdExample(SceneValues values)
    : _loadBannerButton(values.loadBannerButton), _showBannerButton(values.showBannerButton),
      _hideBannerButton(values.hideBannerButton), _bannerPosition(values.bannerPosition),
      _androidAdUnitId(std::move(values.androidAdUnitId)), _iOSAdUnitId(std::move(values.iOSAdUnitId)) {}

void BannerAdExample::onCreate() {
    _adUnitId = _androidAdUnitId;
    // There is nothing to show or hide yet; OnBannerLoaded switches both buttons on.
    showButton().interactable = false;
    hideButton().interactable = false;
    services().ads.setBannerPosition(_bannerPosition);
    loadButton().onClick.add([this] { LoadBanner(); });
    // Enabled only once its handler is attached, so no tap is lost.
    loadButton().interactable = true;
    timer = firstLoadDelay;
}

void BannerAdExample::onFrame() {
    // Happens once: the timer keeps falling below zero, but adFirstLoaded blocks a second request.
    // Later loads come from the load button.
    countDownToFirstLoad(timer, adFirstLoaded, frameTime(), [this] {
        LoadBanner();
        ShowBannerAd();
    });
}

void BannerAdExample::onDestroy() {
    // The handlers capture this, so they must be gone before the component is, or a tap would call
    // into a destroyed object.
    loadButton().onClick.removeAdded();
    showButton().onClick.removeAdded();
    hideButton().onClick.removeAdded();
}

void BannerAdExample::LoadBanner() {
    services().ads.loadBanner(_adUnitId, {.loaded = [this] { OnBannerLoaded(); },
                                          .error = [this](const std::string& message) { OnBannerError(message); }});
}

void BannerAdExample::ShowBannerAd() {
    log().info("Attempting to show banner");
    services().ads.showBanner(_adUnitId, {.clicked = [this] { log().info("Banner clicked"); },
                                          .hidden = [this] { log().info("Banner hidden"); },
                                          .shown = [this] { log().info("Banner shown"); }});
}

void BannerAdExample::HideBannerAd() { services().ads.hideBanner(false); }

void BannerAdExample::OnBannerLoaded() {
    log().info("Banner loaded");
    // However many loads are reported, a tap is one request.
    showButton().onClick.replaceAdded([this] { ShowBannerAd(); });
    hideButton().onClick.replaceAdded([this] { HideBannerAd(); });
    showButton().interactable = true;
    hideButton().interactable = true;
}

void BannerAdExample::OnBannerError(const std::string& message) { log().info("Banner Error: " + message); }

} // namespace game
