/*
 * Draws a switch two knobs wide with the knob in its left or right half, and flips it on a tap
 * before the listeners are told.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::draw(Canvas& canvas, Rect rect) const {
    const float width = 2 * look.knobSize;
    const Vec2 centre{rect.right() - width / 2, rect.centre().y};
    const float knobOffset = isOn ? look.knobSize / 2 : -look.knobSize / 2;
    canvas.drawBox(isOn ? look.filled : look.empty, Rect::around(centre, width, look.trackHeight));
    look.drawKnob(canvas, {centre.x + knobOffset, centre.y}, looksPressed());
}

void Toggle::onTap() {
    isOn = !isOn;
    onValueChanged.notify(isOn);
}

} // namespace platform
