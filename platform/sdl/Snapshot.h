#pragma once

#include "platform/sdl/Painter.h"

#include <filesystem>

namespace platform {

/// A picture of a scene in memory, drawn as a window of that size would show it.
class Snapshot {
public:
    Snapshot(const AssetFolder& assets, SDL_Point size);

    /// Brings the picture up to date with the scene.
    void draw(const Scene& scene);
    /// Throws when the file can't be written whole.
    void savePng(const std::filesystem::path& file) const;

    const SDL_Surface& pixels() const { return *image; }
    Canvas& canvas() { return painter; }

private:
    OwnedSurface image;
    OwnedRenderer renderer;
    Painter painter;
};

} // namespace platform
