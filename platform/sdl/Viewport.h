#pragma once

#include "platform/sdl/Painter.h"

#include <algorithm>

namespace platform {

/// What fills a window beside or above the screen.
inline constexpr Colour marginColour = Colour::hex(0x2B1A11);

/// The largest place for the screen, evenly scaled, in the middle of that many pixels.
inline SDL_Rect viewportIn(int width, int height) {
    const int fitted = std::max(std::min(width, height * screenWidth / screenHeight), 1);
    return {(width - fitted) / 2, (height - Painter::heightFor(fitted)) / 2, fitted, Painter::heightFor(fitted)};
}

} // namespace platform
