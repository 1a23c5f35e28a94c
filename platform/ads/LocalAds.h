#pragma once

#include "platform/ads/AdViews.h"
#include "platform/scene/Scene.h"

#include <optional>
#include <set>
#include <string>

namespace platform {

/// A stand-in for an ad network: plainly marked test advertisements, drawn in the scene, with no network at all.
/// The game keeps running beneath them. Each report is posted to the scene, and so arrives in the next frame.
class LocalAds : public Ads {
public:
    static constexpr float rewardedSeconds = 5;

    /// Builds the advertisements on the layer. Every unit but the rewarded one is an interstitial.
    LocalAds(Object& layer, std::string rewardedUnit, const AdPictures& pictures);
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    bool isInitialized() const override { return initialized; }
    bool isSupported() const override { return true; }
    void initialize(const std::string& gameId, bool testMode, AdInitializationListener& listener) override;

    void load(const std::string& unitId, AdLoadListener& listener) override;
    void show(const std::string& unitId, AdShowListener& listener) override;

    void setBannerPosition(BannerPosition position) override { views.placeBanner(position); }
    void loadBanner(const std::string& unitId, BannerLoadCallbacks callbacks) override;
    void showBanner(const std::string& unitId, BannerShowCallbacks callbacks) override;
    void hideBanner(bool destroy) override;

private:
    struct Showing {
        std::string unitId;
        AdShowListener* listener;
        double endsAt; ///< the game time from which leaving counts as completed
    };

    void updateShowing();
    void reportClick();
    void endShowing(AdCompletion completion);
    void updateBanner();
    void report(const std::function<void()>& callback);

    Scene& scene;
    std::string rewardedUnit;
    AdViews views;
    bool initialized = false;

    std::set<std::string> loadedUnits;
    std::optional<Showing> showing;

    bool bannerLoaded = false;
    bool bannerWanted = false;
    BannerShowCallbacks bannerCallbacks;
};

} // namespace platform
