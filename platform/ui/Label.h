#pragma once

#include "platform/ui/Widget.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A text. With a chip it is drawn on a box that hugs it, and box and icon vanish while the text is blank.
class Label : public Widget {
public:
    struct Chip {
        BoxStyle box{};
        Vec2 padding{};
        float iconSize = 0;
        std::string icon{};    ///< left of the text; none when empty
        std::string caption{}; ///< fixed words before the text
    };

    explicit Label(const TextStyle& style = {}, std::string_view text = "") : style(style), content(text) {}

    const std::string& text() const { return content; }
    void setText(std::string_view text) { content = text; }

    /// The room that the label takes when drawn, which its rectangle should have.
    Vec2 measure(Canvas& canvas) const;

    void draw(Canvas& canvas, Rect rect) const override;
    std::vector<std::string> pictures() const override;

    TextStyle style;
    std::optional<Chip> chip;

private:
    float iconRoom() const;
    float chipTextWidth() const;

    std::string content;
};

} // namespace platform
