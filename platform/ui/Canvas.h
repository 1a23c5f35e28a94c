#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>
#include <string_view>

namespace platform {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// From 0xRRGGBB.
    static constexpr Colour hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// A rounded rectangle. Colours left out are transparent.
struct BoxStyle {
    Colour fill{};
    Colour outline{};
    float outlineWidth = 0;
    float radius = 0;
    Colour edge{}; ///< a raised box shows its edge below its face
    float edgeHeight = 0;
};

enum class Typeface { Regular, Bold, Heading };
enum class Align { Left, Centre, Right };

struct TextStyle {
    Typeface typeface = Typeface::Regular;
    int size = 16;
    Colour colour{};
    Align align = Align::Left;
    bool wraps = false;
    float lineHeight = 1.25f; ///< in multiples of the size

    constexpr TextStyle aligned(Align to) const {
        TextStyle style = *this;
        style.align = to;
        return style;
    }

    constexpr TextStyle coloured(Colour with) const {
        TextStyle style = *this;
        style.colour = with;
        return style;
    }
};

/// What widgets draw on, in screen units, from back to front.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawBox(const BoxStyle& style, Rect rect) = 0;
    /// Pictures go by their path in the art folder, without the ending.
    virtual void drawPicture(std::string_view picture, Rect rect, float opacity) = 0;
    /// Centred vertically in the rectangle, and never clipped to it.
    virtual void drawText(std::string_view text, const TextStyle& style, Rect rect) = 0;
    /// The room that drawText takes in a rectangle of that width.
    virtual Vec2 measureText(std::string_view text, const TextStyle& style, float width) = 0;
};

} // namespace platform
