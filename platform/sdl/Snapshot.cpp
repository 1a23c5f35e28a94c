/*
 * Paints a scene into a surface in memory with SDL's software renderer and can write it out as a
 * PNG. The renderer draws on the image and the painter on the renderer, so the class declares them
 * in that order and destroys them in reverse.
 */
#include "platform/sdl/Snapshot.h"

#include "platform/sdl/Viewport.h"

#include <SDL_image.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace platform {

Snapshot::Snapshot(const AssetFolder& assets, SDL_Point size)
    : image(checked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
                    "A picture of that size can't be made")),
      renderer(checked(SDL_CreateSoftwareRenderer(image.get()), "There is no software renderer")),
      painter(*renderer, assets, viewportIn(size.x, size.y).w) {
    // The margins are filled just once, since the painter stays within the viewport set below.
    SDL_FillRect(image.get(), nullptr, SDL_MapRGB(image->format, marginColour.r, marginColour.g, marginColour.b));
    const SDL_Rect viewport = viewportIn(size.x, size.y);
    SDL_RenderSetViewport(renderer.get(), &viewport);
}

void Snapshot::draw(const Scene& scene) {
    painter.paint(scene);
    // The renderer may hold commands back; flushing makes sure that they have reached the image.
    SDL_RenderFlush(renderer.get());
}

void Snapshot::savePng(const std::filesystem::path& file) const {
    // The library's writer doesn't notice a full disk, so it writes to memory and we write the file.
    const std::string failure = file.string() + " can't be written";
    // The memory stream can't grow, so there is room for pixels that don't compress: 40000 bytes
    // of them get 49096.
    std::vector<char> png(static_cast<std::size_t>(image->h) * image->pitch * 9 / 8 + 4096);
    const Owned<SDL_RWops, SDL_RWclose> memory(
        checked(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), failure));
    if (IMG_SavePNG_RW(image.get(), memory.get(), 0) != 0)
        throwSdlError(failure);

    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), SDL_RWtell(memory.get()));
    // Closing writes out what is still buffered, so a late failure shows in the check below.
    out.close();
    if (!out)
        throw std::system_error(errno, std::generic_category(), failure);
}

} // namespace platform
