#pragma once

#include "platform/sdl/Window.h"
#include "platform/ui/Pointers.h"

namespace platform {

/// Hands the window's events to a running scene: fingers and the mouse, the keys, and requests to quit.
class Input {
public:
    Input(Window& window, Scene& scene);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    /// Takes every event that has come since the last call.
    void poll();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void postMouse(PointerEvent::Kind kind, Uint32 device, int x, int y);
    void postFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event);
    static int watchForTermination(void* input, SDL_Event* event);

    Window& window;
    Scene& scene;
    Pointers pointers;
    SDL_threadID mainThread = SDL_ThreadID();
};

} // namespace platform
