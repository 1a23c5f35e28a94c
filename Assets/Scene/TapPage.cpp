/*
 * Builds the page with the great coin that is tapped for gold. One invisible button takes the tap,
 * while the coin and the ribbon are pictures laid on it.
 */
#include "Assets/Scene/Builders.h"
#include "platform/scene/EveryFrame.h"

namespace game {

void buildTapPage(Object& page, const Cast& cast) {
    constexpr platform::Vec2 townSquare{225, 704};
    constexpr float size = 156;

    addPicture(page, Rect::around(townSquare, 210, 210), "Hud/tap_glow");
    Object& object = page.addChild("addScore", Rect::around(townSquare, size, size));
    auto& button = object.add<Button>(theme::bareButton);
    bind(button, cast.buttons, &ButtonScore::addScore);

    Object& coin = addPicture(object, {0, 0, size, size}, "Hud/tap_coin");
    // Only the picture shrinks, from 156 to about 145, so the area that takes the tap and the
    // ribbon keep their size.
    coin.add<platform::EveryFrame>([&coin, &button] {
        const float squeeze = button.looksPressed() ? 0.93f : 1;
        coin.scale = {squeeze, squeeze, 1};
    });

    // Its lower edge meets the coin's: 122 + 34 = 156.
    Object& ribbon = addPicture(object, {3, 122, 150, 34}, "Hud/tap_ribbon");
    cast.hud.clickScoreText = addLabel(ribbon, "clickScoreText", {21, 3, 108, 26},
                                       {platform::Typeface::Bold, 19, theme::white, Align::Centre});
}

} // namespace game
