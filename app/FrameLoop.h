#pragma once

#include "platform/sdl/Window.h"

namespace app {

/// Gives a started scene its input, frames and drawing until the application is asked to quit.
void runFrames(platform::Scene& scene, platform::Window& window);

} // namespace app
