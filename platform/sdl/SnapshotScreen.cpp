/*
 * Takes a screenshot by painting the scene afresh into a Snapshot, not by reading the window's
 * pixels, so it can be larger than the screen. Failures end up in the log.
 */
#include "platform/sdl/SnapshotScreen.h"

#include "platform/sdl/Snapshot.h"
#include "platform/sdl/Viewport.h"

namespace platform {

SnapshotScreen::SnapshotScreen(const Scene& scene, const AssetFolder& assets, const std::filesystem::path& dataFolder,
                               Log& log, std::function<SDL_Point()> size)
    : scene(scene), assets(assets), folder(dataFolder / "screenshots"), log(log), size(std::move(size)) {}

bool SnapshotScreen::capture(const std::string& fileName, int superSize) {
    try {
        // A viewport 900 pixels wide at a superSize of 2 gives 1800; anything below 1 counts as 1.
        const int width = viewportIn(size().x, size().y).w * std::max(superSize, 1);
        Snapshot snapshot(assets, {width, Painter::heightFor(width)});
        snapshot.draw(scene);
        std::filesystem::create_directories(folder);
        snapshot.savePng(folder / fileName);
        return true;
    } catch (const std::runtime_error& error) {
        // Errors from the file system and from writing the file derive from runtime_error, so they
        // arrive here as well.
        log.error(std::string("The screenshot was not saved: ") + error.what());
        return false;
    }
}

} // namespace platform
