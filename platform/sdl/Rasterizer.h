#pragma once

#include "platform/sdl/Sdl.h"
#include "platform/ui/Canvas.h"

#include <filesystem>

namespace platform {

/// The picture at that width in pixels, in its own proportions.
OwnedSurface rasterizePicture(const std::filesystem::path& file, int width);

/// The box at that size in pixels; `scale` is the pixels to a screen unit.
OwnedSurface rasterizeBox(const BoxStyle& style, int width, int height, float scale);

} // namespace platform
