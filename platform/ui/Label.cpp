/*
 * Measures and draws a text, alone or on a chip with an icon and a caption. Drawing a chip goes
 * through measure, and both wrap the text at chipTextWidth, so the box fits the text. The helpers
 * for the chip read it without a check and may be called only when there is one.
 */
#include "platform/ui/Label.h"

#include <algorithm>

namespace platform {

Vec2 Label::measure(Canvas& canvas) const {
    if (!chip)
        return canvas.measureText(content, style, object().size.x);
    const Vec2 text = canvas.measureText(chip->caption + content, style, chipTextWidth());
    const float height = std::max(text.y, chip->icon.empty() ? 0 : chip->iconSize);
    // With an icon of 20, a text 50 wide and a padding of 8, the width is 26 + 50 + 16 = 92.
    return {iconRoom() + text.x + 2 * chip->padding.x, height + 2 * chip->padding.y};
}

void Label::draw(Canvas& canvas, Rect rect) const {
    if (content.find_first_not_of(' ') == std::string::npos)
        return;
    if (!chip) {
        canvas.drawText(content, style, rect);
        return;
    }

    // The box is centred when the text is; the text keeps the full width so that it wraps as it was measured.
    const Vec2 size = measure(canvas);
    // The slack equals the space left of a centred text within its own width, so the icon moved by
    // it stays beside the text.
    const float slack = style.align == Align::Centre ? (rect.w - size.x) / 2 : 0;
    const float left = rect.x + chip->padding.x;
    const float middle = rect.centre().y;
    if (chip->box.fill.a != 0)
        canvas.drawBox(chip->box, {rect.x + slack, middle - size.y / 2, size.x, size.y});
    if (!chip->icon.empty())
        canvas.drawPicture(chip->icon, {left + slack, middle - chip->iconSize / 2, chip->iconSize, chip->iconSize}, 1);
    canvas.drawText(chip->caption + content, style, {left + iconRoom(), rect.y, chipTextWidth(), rect.h});
}

std::vector<std::string> Label::pictures() const {
    if (!chip || chip->icon.empty())
        return {};
    return {chip->icon};
}

float Label::iconRoom() const {
    constexpr float gap = 6;
    return chip->icon.empty() ? 0 : chip->iconSize + gap;
}

float Label::chipTextWidth() const { return object().size.x - iconRoom() - 2 * chip->padding.x; }

} // namespace platform
