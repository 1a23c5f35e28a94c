/*
 * Draws the face in one of three looks; a sinking face moves down and shrinks by the same amount,
 * so its bottom stays put.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::draw(Canvas& canvas, Rect rect) const {
    BoxStyle style = !interactable || muted ? look.muted : looksPressed() ? look.pressed : look.normal;
    if (style.fill.a == 0)
        return;

    Rect face = rect.inset(look.margin);
    face.y += sink();
    face.h -= sink();
    style.edgeHeight -= sink();
    canvas.drawBox(style, face);
}

} // namespace platform
