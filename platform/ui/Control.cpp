/*
 * Decides whether a control looks pressed, from the pointers holding it and the afterglow that
 * Pointers sets, and draws a panel's box unless its fill is transparent.
 */
#include "platform/ui/Control.h"

#include "platform/scene/Scene.h"

namespace platform {

bool Control::looksPressed() const {
    return interactable && (pointersHolding > 0 || scene().timeSinceStart() < looksPressedUntil);
}

void Panel::draw(Canvas& canvas, Rect rect) const {
    if (style.fill.a != 0)
        canvas.drawBox(style, rect);
}

} // namespace platform
