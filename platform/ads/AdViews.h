#pragma once

#include "platform/services/Ads.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <string>

namespace platform {

/// The pictures on the test advertisements.
struct AdPictures {
    std::string bakery;
    std::string courier;
};

/// The scene objects of the test advertisements, all hidden at first. LocalAds decides when they show.
struct AdViews {
    AdViews(Object& layer, const AdPictures& pictures);

    void placeBanner(BannerPosition position) const;

    Button* banner;

    Object* fullScreen;
    Button* interstitial; ///< this and the next are the advertisements themselves, which can be tapped
    Button* rewarded;
    Label* countdown;
    Button* skip;
    Button* close;
};

} // namespace platform
