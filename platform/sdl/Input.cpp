/*
 * Turns SDL's events into pointer events, key presses and requests to quit. poll drains the queue
 * and handle sorts it; mouse and fingers both end in the one Pointers, in screen units. Beside the
 * queue, an event watch sees termination the moment it is raised. The watch holds a pointer to
 * this object from construction to destruction.
 */
#include "platform/sdl/Input.h"

#include <limits>

namespace platform {
namespace {

// Finger ids go into the same field, so the mouse takes the lowest value there is to stay apart
// from them.
constexpr std::int64_t mousePointer = std::numeric_limits<std::int64_t>::min();

} // namespace

using Kind = PointerEvent::Kind;

Input::Input(Window& window, Scene& scene) : window(window), scene(scene), pointers(scene) {
    // Without this, the click that brings the window to the front would not reach the scene as a
    // click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_AddEventWatch(watchForTermination, this);
}

Input::~Input() { SDL_DelEventWatch(watchForTermination, this); }

void Input::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: scene.services().application.quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    // Pixels drawn earlier may be lost after either event, and painting only the differences would
    // leave gaps.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: window.drawAnew(); break;

    case SDL_FINGERDOWN: postFinger(Kind::Press, event.tfinger); break;
    case SDL_FINGERMOTION: postFinger(Kind::Move, event.tfinger); break;
    case SDL_FINGERUP: postFinger(Kind::Release, event.tfinger); break;
    case SDL_MOUSEMOTION: postMouse(Kind::Move, event.motion.which, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            postMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.which,
                      event.button.x, event.button.y);
        break;

    case SDL_KEYDOWN:
        if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_s)
            scene.postKeyDown(Key::S);
        if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_SPACE)
            scene.postKeyDown(Key::Space);
        break;
    default: break;
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    window.presentAgain();
    // The release of a pressed pointer may never arrive once the window is out of use, so presses
    // are called off here.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN ||
        event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        pointers.postCancel();
}

// SDL makes up a mouse for the first finger and, on some systems, a finger for the mouse. Each counts only as itself.

void Input::postMouse(Kind kind, Uint32 device, int x, int y) {
    if (device != SDL_TOUCH_MOUSEID)
        pointers.post({kind, window.toScreenUnits(x, y), mousePointer});
}

void Input::postFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    // SDL numbers its indirect touch devices above the direct one; an unknown device lies below it
    // and still counts as a screen.
    const bool onTrackpad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (event.touchId != SDL_MOUSE_TOUCHID && !onTrackpad)
        pointers.post({kind, window.toScreenUnits(Vec2{event.x, event.y}), event.fingerId});
}

int Input::watchForTermination(void* input, SDL_Event* event) {
    // A phone may end the process as soon as this notice returns, so the quit step can't wait for the next poll.
    auto& self = *static_cast<Input*>(input);
    // A watch runs on whichever thread raises the event, and the scene may only be touched from
    // the thread that built this object.
    if (event->type == SDL_APP_TERMINATING && SDL_ThreadID() == self.mainThread)
        self.scene.quit();
    // SDL ignores what a watch returns, so the event still reaches the queue and handle.
    return 0;
}

} // namespace platform
