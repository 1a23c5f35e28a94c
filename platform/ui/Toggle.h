#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Listeners.h"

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

/// A switch, drawn at the right end of its rectangle; a tap anywhere in the rectangle flips it.
class Toggle : public Control {
public:
    explicit Toggle(const TrackLook& look = {}) : look(look) {}

    void draw(Canvas& canvas, Rect rect) const override;

    /// Setting it reports nothing; only the player's changes do.
    bool isOn = false;
    Listeners<bool> onValueChanged;

private:
    void onTap() override;

    TrackLook look;
};

} // namespace platform
