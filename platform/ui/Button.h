#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Listeners.h"

namespace platform {

/// A control that reports taps. Its caption and icon are children of its object.
class Button : public Control {
public:
    /// Without a look, a button is only its children.
    struct Look {
        BoxStyle normal{};
        BoxStyle pressed{};
        BoxStyle muted{};
        float margin = 0; ///< between the rectangle that takes taps and the face
        float travel = 0; ///< how far a pressed face sinks
    };

    Button() = default;
    explicit Button(const Look& look) : look(look) {}

    void draw(Canvas& canvas, Rect rect) const override;
    float sink() const override { return looksPressed() ? look.travel : 0; }

    Listeners<> onClick;
    /// Looks as if it were not interactable, for a button whose handler would refuse just now.
    bool muted = false;

private:
    void onTap() override { onClick.notify(); }

    Look look;
};

} // namespace platform
