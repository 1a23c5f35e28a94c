#pragma once

#include "platform/ui/Canvas.h"

namespace platform {

/// How a knob on a track is drawn, for toggles and sliders alike.
struct TrackLook {
    BoxStyle empty{};
    BoxStyle filled{};
    BoxStyle knob{};
    BoxStyle pressedKnob{};
    float trackHeight = 0;
    float knobSize = 0;

    void drawKnob(Canvas& canvas, Vec2 centre, bool pressed) const {
        canvas.drawBox(pressed ? pressedKnob : knob, Rect::around(centre, knobSize, knobSize));
    }
};

} // namespace platform
