/*
 * Keeps a value that the pointer sets and the knob shows, both by the same formula. Moves change
 * current at once, and onFrame notifies when it differs from reported; setValue sets both, so it
 * stays silent.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace platform {
namespace {

// A NaN fails the comparison and so becomes 0.
float inRange(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

} // namespace

void Slider::setValue(float value) { current = reported = inRange(value); }

void Slider::draw(Canvas& canvas, Rect rect) const {
    const Rect track = Rect::around(rect.centre(), rect.w, look.trackHeight);
    const float knobOffset = look.knobSize / 2 + (rect.w - look.knobSize) * current;
    canvas.drawBox(look.empty, track);
    canvas.drawBox(look.filled, {track.x, track.y, knobOffset, track.h});
    look.drawKnob(canvas, {rect.x + knobOffset, rect.centre().y}, looksPressed());
}

void Slider::onPointerAt(Vec2 point) {
    const Rect rect = object().rect();
    // With a width of 220 and a knob of 20, a point 60 from the left gives (60 - 10) / 200 = 0.25.
    current = inRange((point.x - rect.x - look.knobSize / 2) / (rect.w - look.knobSize));
}

void Slider::onFrame() {
    if (current == reported)
        return;
    reported = current;
    onValueChanged.notify(current);
}

} // namespace platform
