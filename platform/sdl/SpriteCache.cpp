/*
 * Finds sprites under byte keys, and rasterizes and uploads them on a miss. Look-ups go through
 * entryFor, which finds or makes an entry and marks it as wanted; an entry without sprites still
 * has its work to do. The marks are what sweep reads and clears, while preload fills the pictures'
 * map before the first look-up.
 */
#include "platform/sdl/SpriteCache.h"

#include "platform/sdl/Rasterizer.h"

#include <future>
#include <span>
#include <utility>

namespace platform {

SpriteCache::SpriteCache(SDL_Renderer& renderer, const AssetFolder& assets, float scale)
    : renderer(renderer), assets(assets), scale(scale), typesetter(assets, scale) {}

// The key is the name followed by the raw bytes of the values. Within one map their types and
// order must stay the same: the tail then has a fixed length and can't be mistaken for part of a
// name.
template <class... Values>
SpriteCache::Entry& SpriteCache::entryFor(Entries& entries, std::string_view name, const Values&... values) {
    key = name;
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    Entry& entry = entries[key];
    entry.wanted = true;
    return entry;
}

void SpriteCache::preload(const std::vector<PictureSize>& backToFront) {
    if (backToFront.empty())
        return;
    const PictureSize& backdrop = backToFront.front();
    // Only the rasterizing is handed over. The upload below uses the renderer, and entryFor the
    // shared key, so both stay on the calling thread.
    auto rasterized = std::async(rasterizePicture, assets.picture(backdrop.name), backdrop.width);
    for (const PictureSize& each : std::span(backToFront).subspan(1))
        picture(each.name, each.width);
    entryFor(pictures, backdrop.name, backdrop.width).sprites.push_back(upload(rasterized.get()));
}

const Sprite& SpriteCache::picture(std::string_view name, int width) {
    auto& sprites = entryFor(pictures, name, width).sprites;
    if (sprites.empty())
        sprites.push_back(upload(rasterizePicture(assets.picture(name), width)));
    return sprites.front();
}

const Sprite& SpriteCache::box(const BoxStyle& style, int width, int height) {
    auto& sprites = entryFor(boxes, "", style.fill, style.outline, style.outlineWidth, style.radius, style.edge,
                             style.edgeHeight, width, height)
                        .sprites;
    if (sprites.empty())
        sprites.push_back(upload(rasterizeBox(style, width, height, scale)));
    return sprites.front();
}

SpriteCache::Text SpriteCache::text(std::string_view text, const TextStyle& style, int width) {
    // Without wrapping the width doesn't affect the lines, so it enters the key as 0 and one entry
    // serves every width.
    auto& lines = entryFor(texts, text, style.typeface, style.size, style.colour, style.wraps ? width : 0).sprites;
    if (lines.empty())
        for (const std::string& line : typesetter.breakLines(text, style, width))
            lines.push_back(upload(typesetter.rasterizeLine(line, style)));
    return {lines, typesetter.ascent(style)};
}

void SpriteCache::sweep() {
    // An entry that was asked for loses its mark and stays. If nobody asks again, the next sweep
    // erases it, and references to its sprites die with it.
    for (Entries* entries : {&boxes, &texts})
        for (auto entry = entries->begin(); entry != entries->end();)
            entry = std::exchange(entry->second.wanted, false) ? std::next(entry) : entries->erase(entry);
}

Sprite SpriteCache::upload(OwnedSurface surface) const {
    if (!surface)
        return {};
    // The software renderer has a fast way of blending only for this order of channels.
    constexpr const char* failure = "A texture can't be made";
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure));
    OwnedTexture texture(checked(SDL_CreateTextureFromSurface(&renderer, surface.get()), failure));
    return {std::move(texture), surface->w, surface->h};
}

} // namespace platform
