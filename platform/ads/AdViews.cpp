/*
 * Builds the scene objects for a banner, two full-screen advertisements, a countdown and two exit
 * buttons, and keeps pointers to the parts that a caller has to drive. The helpers add a child
 * object, dress it with labels or pictures and attach a button, and the constructor strings them
 * together under the layer. Nothing here reacts to taps or to time: the holder of the pointers
 * binds the handlers and switches activity. Building must be over before the scene starts, since
 * it refuses components afterwards.
 */
#include "platform/ads/AdViews.h"

namespace platform {
namespace {

// The advertisements keep clear of the game's wood and gold, so that nobody takes them for a part of it.
constexpr Colour night = Colour::hex(0x1D3350);
constexpr Colour blue = Colour::hex(0x2C5379);
constexpr Colour mist = Colour::hex(0xD5E6F2);
constexpr Colour white = Colour::hex(0xFFFFFF);

constexpr TextStyle headline{.typeface = Typeface::Heading, .size = 34, .colour = white, .align = Align::Centre};
constexpr TextStyle body{.size = 19, .colour = mist, .align = Align::Centre, .wraps = true};
constexpr TextStyle mark{.typeface = Typeface::Bold, .size = 15, .colour = night, .align = Align::Centre};
constexpr TextStyle caption{.typeface = Typeface::Bold, .size = 19, .colour = night, .align = Align::Centre};

constexpr Button::Look exitLook{
    .normal = {.fill = white, .radius = 25}, .pressed = {.fill = Colour::hex(0xA9C3D8), .radius = 25}, .margin = 3};

constexpr Vec2 bannerSize{320, 56};

/// In the top left corner, where the game has no button: an interstitial opens in the middle of fast buying, and the
/// next tap must neither close it nor, once it is closed, press something beneath.
constexpr Rect exitRect{14, 12, 112, 56};

Label& addLabel(Object& parent, const std::string& name, Rect rect, const TextStyle& style, std::string_view text) {
    return parent.addChild(name, rect).add<Label>(style, text);
}

Button& addBanner(Object& layer, const std::string& picture) {
    Object& banner = layer.addChild("adBanner", {0, 0, bannerSize.x, bannerSize.y});
    // An empty name becomes "adBanner.0", and the two labels get ".1" and ".2", so names stay
    // unique in the scene.
    banner.addChild("", {6, 6, 44, 44}).add<Picture>(picture);
    const TextStyle line = mark.aligned(Align::Left).coloured(white);
    addLabel(banner, "", {58, 9, 256, 19}, line, "TEST ADVERTISEMENT");
    addLabel(banner, "", {58, 28, 256, 19}, {.size = 15, .colour = mist}, "Mother Crumb's pies: always warm");
    // LocalAds takes this flag for the banner's present state and reports only changes to it, so
    // it has to start out false.
    banner.setActive(false);
    return banner.add<Button>(Button::Look{.normal = {.fill = night}, .pressed = {.fill = blue}});
}

Button& addAdvertisement(Object& parent, const std::string& name, const std::string& picture, std::string_view title,
                         std::string_view text) {
    Object& card = parent.addChild(name, {25, 130, 400, 560});
    addLabel(card, "", {50, 26, 300, 32}, mark, "TEST ADVERTISEMENT").chip =
        Label::Chip{.box = {.fill = mist, .radius = 15}, .padding = {16, 5}};
    card.addChild("", {50, 80, 300, 300}).add<Picture>(picture);
    addLabel(card, "", {16, 396, 368, 46}, headline, title);
    addLabel(card, "", {30, 448, 340, 76}, body, text);
    constexpr BoxStyle face{.fill = blue, .radius = 24};
    return card.add<Button>(Button::Look{.normal = face, .pressed = face});
}

Button& addExit(Object& parent, const std::string& name, std::string_view text) {
    // Skip and Close share this one place, so at most one of them should be active at a time;
    // LocalAds::updateShowing sees to that.
    Object& button = parent.addChild(name, exitRect);
    addLabel(button, "", {0, 0, exitRect.w, exitRect.h}, caption, text);
    return button.add<Button>(exitLook);
}

} // namespace

// Members are initialized in the order the header declares them, so fullScreen must stay ahead of
// those that dereference it. The order also stacks the children: the full screen lies over the
// banner, and the exits over the cards.
AdViews::AdViews(Object& layer, const AdPictures& pictures)
    : banner(&addBanner(layer, pictures.bakery)), fullScreen(&layer.addChild("adScreen", screenRect)),
      interstitial(&addAdvertisement(*fullScreen, "adInterstitial", pictures.bakery, "Mother Crumb's Pies",
                                     "Always warm, always golden, and entirely made up.")),
      rewarded(&addAdvertisement(*fullScreen, "adRewarded", pictures.courier, "Dragon Post",
                                 "Any parcel, any tower, only lightly singed. No such service exists.")),
      countdown(&addLabel(*fullScreen, "adCountdown", {150, exitRect.y, 275, exitRect.h},
                          caption.aligned(Align::Right).coloured(white), "")),
      skip(&addExit(*fullScreen, "adSkip", "Skip")), close(&addExit(*fullScreen, "adClose", "Close")) {
    fullScreen->add<Panel>(BoxStyle{.fill = night});
    fullScreen->setActive(false);
    placeBanner(BannerPosition::BottomCenter);
}

// Turns the position into shares of the free space, which is the screen less the banner, so that
// the banner never hangs over an edge. BottomCenter gives 0.5 and 1: x is half of what 320 leaves
// of the width, and y is the height less 56. The result is relative to the layer, which must
// therefore start at the screen's corner.
void AdViews::placeBanner(BannerPosition position) const {
    using enum BannerPosition;
    const bool left = position == TopLeft || position == BottomLeft;
    const bool right = position == TopRight || position == BottomRight;
    const bool top = position == TopLeft || position == TopCenter || position == TopRight;
    const float across = left ? 0 : right ? 1 : 0.5f;
    const float down = top ? 0 : position == Center ? 0.5f : 1;
    banner->object().position = {across * (screenWidth - bannerSize.x), down * (screenHeight - bannerSize.y), 0};
}

} // namespace platform
