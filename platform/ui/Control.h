#pragma once

#include "platform/ui/Widget.h"

namespace platform {

/// A widget that stops the pointer from reaching what lies under it, and may answer it.
class Control : public Widget {
public:
    /// A control that is not interactable still blocks, but answers nothing.
    bool interactable = true;

    /// While held, and for a moment after, so that even the briefest tap is seen.
    bool looksPressed() const;

protected:
    /// A press that was released on the control without becoming a drag.
    virtual void onTap() {}
    /// A control that keeps its drag is told where the pointer is, from press to release.
    virtual bool keepsDrag() const { return false; }
    virtual void onPointerAt(Vec2) {}
    /// A control that passes its drag takes only taps: a drag goes where it would without the control.
    virtual bool passesDrag() const { return false; }

private:
    friend class Pointers;

    int pointersHolding = 0;
    double looksPressedUntil = 0;
};

/// A drag, from where the pointer went down to where it is now.
struct Drag {
    Vec2 pressPosition;
    Vec2 position;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const Drag& drag) = 0;
    virtual void onEndDrag(const Drag& drag) = 0;
};

/// A surface that only blocks. With a drag handler, it hands on the drags that start on it or on any control in it.
class Panel : public Control {
public:
    explicit Panel(const BoxStyle& style = {}) : style(style) {}

    void draw(Canvas& canvas, Rect rect) const override;

    BoxStyle style;
    DragHandler* dragHandler = nullptr;
};

} // namespace platform
