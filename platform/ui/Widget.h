#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A component that shows itself in its object's rectangle. An object carries at most one.
class Widget : public Component {
public:
    virtual void draw(Canvas& canvas, Rect rect) const = 0;

    /// How far down the object's children are drawn, so that a button's caption sinks with its face.
    virtual float sink() const { return 0; }

    /// Every picture that the widget may ever draw, so that a missing one is found before the game starts.
    virtual std::vector<std::string> pictures() const { return {}; }
};

class Box : public Widget {
public:
    explicit Box(const BoxStyle& style) : style(style) {}

    void draw(Canvas& canvas, Rect rect) const override { canvas.drawBox(style, rect); }

    BoxStyle style;
};

/// A picture, or several that are shown in turn.
class Picture : public Widget {
public:
    explicit Picture(std::string picture) : frames{std::move(picture)} {}
    Picture(std::vector<std::string> frames, float secondsPerFrame)
        : frames(std::move(frames)), secondsPerFrame(secondsPerFrame) {}

    void draw(Canvas& canvas, Rect rect) const override;
    std::vector<std::string> pictures() const override { return frames; }

    float opacity = 1;

private:
    std::vector<std::string> frames;
    float secondsPerFrame = 1;
};

/// Draws the object and all below it that is active and on screen.
void drawTree(const Object& object, Canvas& canvas);

} // namespace platform
