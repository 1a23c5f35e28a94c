/*
 * Queues pointer events on the scene and plays each pointer as a touch, from press to release. A
 * press takes the topmost control, and moves then feed a control that keeps its drag or, past the
 * threshold, hand the touch to a drag handler. The release ends the drag or makes a tap. A touch
 * raises its control's count of holding pointers once and must lower it once through letGo, or the
 * control would look pressed for ever.
 */
#include "platform/ui/Pointers.h"

#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A hurried finger slips a little, and still means a tap.
constexpr float dragThreshold = 12;
constexpr double pressedAfterglow = 0.05;

// Goes from the last child to the first and takes the parent last, the reverse of the drawing
// order, so what is drawn on top wins. Children count even outside their parent's rectangle.
Control* topmostControl(const Object& object, Vec2 point, const Object* ignored) {
    if (!object.isActive() || &object == ignored)
        return nullptr;
    for (std::size_t i = object.children().size(); i-- > 0;)
        if (Control* control = topmostControl(*object.children()[i], point, ignored))
            return control;
    return object.rect().contains(point) ? object.find<Control>() : nullptr;
}

Control* controlAt(const Scene& scene, Vec2 point, const Object* ignored = nullptr) {
    // The window's margins may lie over pages that are off screen.
    return screenRect.contains(point) ? topmostControl(scene.root(), point, ignored) : nullptr;
}

} // namespace

void Pointers::post(const PointerEvent& event) {
    scene.post([this, event] {
        if (event.kind == PointerEvent::Kind::Press) {
            press(event.pointer, event.position);
        } else if (const auto touch = touches.find(event.pointer); touch != touches.end()) {
            // A release moves the touch first, so that a last jump past the threshold ends as a
            // drag and not as a tap.
            move(touch->second, event.position);
            if (event.kind == PointerEvent::Kind::Release)
                end(event.pointer, true);
        }
    });
}

void Pointers::postCancel() {
    scene.post([this] {
        while (!touches.empty())
            end(touches.begin()->first, false);
    });
}

void Pointers::press(std::int64_t pointer, Vec2 position) {
    // A touch whose release never came is ended before its entry is replaced, or its control would
    // stay held.
    if (touches.contains(pointer))
        end(pointer, false);
    Control* control = controlAt(scene, position);
    if (!control)
        return;

    Touch& touch = touches[pointer] = {.drag = {position, position}, .control = control, .holdsControl = true};
    ++control->pointersHolding;
    // Tells a control that keeps its drag of the press itself, so that a slider answers before the
    // finger moves.
    move(touch, position);
}

void Pointers::move(Touch& touch, Vec2 position) {
    touch.drag.position = position;
    if (touch.control->keepsDrag()) {
        if (touch.control->interactable)
            touch.control->onPointerAt(position);
        return;
    }

    const Vec2 from = touch.drag.pressPosition;
    // A slip of 9 across and 8 down is about 12.04 long, and so already a drag.
    if (touch.holdsControl && std::hypot(position.x - from.x, position.y - from.y) > dragThreshold) {
        letGo(touch);
        const Control* dragged =
            touch.control->passesDrag() ? controlAt(scene, from, &touch.control->object()) : touch.control;
        touch.handler = dragged ? freeDragHandler(*dragged) : nullptr;
    }
    if (touch.handler)
        touch.handler->onDrag(touch.drag);
}

void Pointers::end(std::int64_t pointer, bool mayTap) {
    // Taken out before the callbacks run, so that its handler counts as free by then. The pointer
    // must have a touch.
    Touch touch = touches.extract(pointer).mapped();
    if (touch.handler)
        touch.handler->onEndDrag(touch.drag);
    if (!touch.holdsControl)
        return;

    letGo(touch);
    // Since the press, another finger may have locked the control, or a panel may have opened over it.
    if (mayTap && touch.control->interactable && controlAt(scene, touch.drag.position) == touch.control) {
        touch.control->looksPressedUntil = scene.timeSinceStart() + pressedAfterglow;
        touch.control->onTap();
    }
}

DragHandler* Pointers::freeDragHandler(const Control& control) const {
    for (const Object* object = &control.object(); object; object = object->parent()) {
        const auto* panel = object->find<Panel>();
        if (!panel || !panel->dragHandler)
            continue;
        // A handler follows one pointer at a time, or a two-fingered swipe would count twice.
        const bool busy = std::any_of(touches.begin(), touches.end(),
                                      [&](const auto& other) { return other.second.handler == panel->dragHandler; });
        // The nearest panel with a handler decides: if that one is busy, no outer panel is asked.
        return busy ? nullptr : panel->dragHandler;
    }
    return nullptr;
}

void Pointers::letGo(Touch& touch) {
    touch.holdsControl = false;
    --touch.control->pointersHolding;
}

} // namespace platform
