/*
 * Draws a tree of objects, each parent before its children so that they lie on top, and adds up
 * the sinks of the widgets on the way down.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/Scene.h"

namespace platform {
namespace {

void drawSunk(const Object& object, Canvas& canvas, float sink) {
    if (!object.isActive())
        return;
    const Rect rect = object.rect().moved(0, sink);
    // An object off screen takes its children with it, but one with an empty rectangle does not,
    // since they may still be in view.
    if (!rect.isEmpty() && !rect.overlaps(screenRect))
        return;

    if (const auto* widget = object.find<Widget>()) {
        widget->draw(canvas, rect);
        sink += widget->sink();
    }
    for (const Object* child : object.children())
        drawSunk(*child, canvas, sink);
}

} // namespace

void Picture::draw(Canvas& canvas, Rect rect) const {
    // With 0.5 seconds a frame, 1.2 seconds give turn 2, the third frame. There must be at least
    // one frame.
    const auto turn = static_cast<std::size_t>(scene().timeSinceStart() / secondsPerFrame);
    canvas.drawPicture(frames[turn % frames.size()], rect, opacity);
}

void drawTree(const Object& object, Canvas& canvas) { drawSunk(object, canvas, 0); }

} // namespace platform
