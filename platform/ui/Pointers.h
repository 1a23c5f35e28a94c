#pragma once

#include "platform/ui/Control.h"

#include <cstdint>
#include <map>

namespace platform {

struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind kind;
    Vec2 position;
    std::int64_t pointer = 0; ///< which finger, or the mouse
};

/// Turns the presses, moves and releases of any number of pointers into taps and drags on a scene's controls.
class Pointers {
public:
    explicit Pointers(Scene& scene) : scene(scene) {}
    Pointers(const Pointers&) = delete;
    Pointers& operator=(const Pointers&) = delete;

    /// Queues the event for the scene's next frame.
    void post(const PointerEvent& event);
    /// Queues the end of every press without a tap, for when their releases will never come.
    void postCancel();

private:
    struct Touch {
        Drag drag;
        Control* control = nullptr;     ///< the one that was pressed
        bool holdsControl = false;      ///< until the press becomes a drag
        DragHandler* handler = nullptr; ///< the one that is following this pointer
    };

    void press(std::int64_t pointer, Vec2 position);
    void move(Touch& touch, Vec2 position);
    void end(std::int64_t pointer, bool mayTap);
    DragHandler* freeDragHandler(const Control& control) const;
    static void letGo(Touch& touch);

    Scene& scene;
    std::map<std::int64_t, Touch> touches;
};

} // namespace platform
