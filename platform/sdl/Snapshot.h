#pragma once

#include "platform/sdl/Painter.h"

#include <filesystem>
#include <functional>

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

/// The screen service: captures are snapshots, kept in one folder.
class SnapshotScreen : public Screen {
public:
    /// `size` tells the screen's present size in pixels.
    SnapshotScreen(const Scene& scene, const AssetFolder& assets, const std::filesystem::path& dataFolder, Log& log,
                   std::function<SDL_Point()> size);

    bool capture(const std::string& fileName, int superSize) override;

private:
    const Scene& scene;
    const AssetFolder& assets;
    std::filesystem::path folder;
    Log& log;
    std::function<SDL_Point()> size;
};

} // namespace platform
