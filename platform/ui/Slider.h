#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/TrackLook.h"

namespace platform {

/// A value from 0 to 1 that follows the pointer. However many moves a frame brings, it reports at most one change.
class Slider : public Control {
public:
    explicit Slider(const TrackLook& look = {}) : look(look) {}

    float value() const { return current; }
    /// Keeps the value in range, and reports nothing; only the player's changes do.
    void setValue(float value);

    void draw(Canvas& canvas, Rect rect) const override;

    Listeners<float> onValueChanged;

private:
    bool keepsDrag() const override { return true; }
    void onPointerAt(Vec2 point) override;
    void onFrame() override;

    TrackLook look;
    float current = 0;
    float reported = 0;
};

} // namespace platform
