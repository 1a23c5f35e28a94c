#pragma once

#include "platform/sdl/Typesetter.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct Sprite {
    OwnedTexture texture; ///< none for an empty line of text
    int width = 0;
    int height = 0;
};

/// Textures of pictures, boxes and texts at one scale, each rasterized when it is first asked for.
/// Pictures are dear and few, and are kept. Boxes and texts are cheap and endless, and go when they leave the screen.
class SpriteCache {
public:
    struct Text {
        const std::vector<Sprite>& lines;
        int ascent;
    };

    SpriteCache(SDL_Renderer& renderer, const AssetFolder& assets, float scale);

    struct PictureSize {
        std::string name;
        int width;
    };

    /// Rasterizes a screenful of pictures ahead of their use. The first, a backdrop, costs as much as all the others
    /// and gets a thread of its own.
    void preload(const std::vector<PictureSize>& backToFront);

    /// Sizes are in pixels.
    const Sprite& picture(std::string_view name, int width);
    const Sprite& box(const BoxStyle& style, int width, int height);
    Text text(std::string_view text, const TextStyle& style, int width);

    /// Drops the boxes and texts that were not asked for since the last sweep.
    void sweep();

private:
    struct Entry {
        std::vector<Sprite> sprites;
        bool wanted = false;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    template <class... Values>
    Entry& entryFor(Entries& entries, std::string_view name, const Values&... values);
    Sprite upload(OwnedSurface surface) const;

    SDL_Renderer& renderer;
    const AssetFolder& assets;
    float scale;
    Typesetter typesetter;
    Entries pictures, boxes, texts;
    std::string key; ///< kept between look-ups for its memory
};

} // namespace platform
