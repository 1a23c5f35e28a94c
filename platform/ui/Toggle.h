#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/TrackLook.h"

namespace platform {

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
