#pragma once

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/Sdl.h"
#include "platform/services/Screen.h"

#include <filesystem>
#include <functional>

namespace platform {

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
