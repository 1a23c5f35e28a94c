/*
 * Records a frame as a list of stamps, then touches only the pixels where that list differs from
 * the last one. paint lets the scene's tree call the draw methods, which turn screen units into
 * pixels and add stamps without drawing. findDamage compares the two frames, and repaint plays the
 * stamps back inside each damaged rectangle.
 */
#include "platform/sdl/Painter.h"

#include "platform/ui/Widget.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <tuple>

namespace platform {
namespace {

constexpr Colour opaque = Colour::hex(0xFFFFFF);

/// Capitals and figures are about 0.7 of the size high; with the baseline this far down they look centred.
constexpr float baselineBelowMiddle = 0.35f;

} // namespace

// The order has no meaning on screen. It only has to be consistent and to treat two stamps as
// equal when texture, place and colour all match, which findDamage relies on.
bool Painter::Stamp::operator<(const Stamp& other) const {
    const auto rank = [](const Stamp& stamp) {
        return std::tuple(reinterpret_cast<std::uintptr_t>(stamp.texture), stamp.area.x, stamp.area.y, stamp.area.w,
                          stamp.area.h, std::bit_cast<std::uint32_t>(stamp.colour));
    };
    return rank(*this) < rank(other);
}

// The sprites are built with the scale, so scale has to stay declared before them in the class.
Painter::Painter(SDL_Renderer& renderer, const AssetFolder& assets, int width)
    : renderer(renderer), bounds{0, 0, width, heightFor(width)}, scale(static_cast<float>(width) / screenWidth),
      sprites(renderer, assets, scale) {}

bool Painter::paint(const Scene& scene) {
    // True before the first paint, and again after a frame that drew nothing.
    if (stamps.empty())
        preloadPictures(scene);
    stamps.clear();
    drawTree(scene.root(), *this);
    findDamage();
    for (const SDL_Rect& area : damage)
        repaint(area);
    // The last repaint leaves its clip behind, which would cut off whatever is drawn next.
    SDL_RenderSetClipRect(&renderer, nullptr);
    // The stamps hold bare pointers to the cache's textures, so the sweep has to wait until the
    // last repaint has used them.
    sprites.sweep();
    return !damage.empty();
}

void Painter::drawBox(const BoxStyle& style, Rect rect) {
    const SDL_Rect area{pixels(rect.x), pixels(rect.y), pixels(rect.w), pixels(rect.h)};
    // A box thinner than half a pixel can round to nothing.
    if (SDL_RectEmpty(&area))
        return;
    if (style.radius == 0 && style.outlineWidth == 0 && style.edgeHeight == 0)
        stamps.push_back({nullptr, area, style.fill});
    else
        stamps.push_back({sprites.box(style, area.w, area.h).texture.get(), area, opaque});
}

void Painter::drawPicture(std::string_view picture, Rect rect, float opacity) {
    const Sprite& sprite = sprites.picture(picture, pictureWidth(rect));
    const Vec2 centre = rect.centre();
    // The sprite keeps its own pixel size and is centred, not stretched: 40 pixels high at a scale
    // of 2 is 20 units, so its top lies 10 units above the centre.
    const SDL_Rect area{pixels(centre.x - sprite.width / scale / 2), pixels(centre.y - sprite.height / scale / 2),
                        sprite.width, sprite.height};
    // Opacity has to be from 0 to 1; the cast cuts off the fraction, so 0.5 becomes 127.
    stamps.push_back({sprite.texture.get(), area, Colour::hex(0xFFFFFF, static_cast<std::uint8_t>(opacity * 255))});
}

void Painter::drawText(std::string_view text, const TextStyle& style, Rect rect) {
    const auto [lines, ascent] = sprites.text(text, style, pixels(rect.w));
    const float pitch = style.size * style.lineHeight;
    // The share of a line's spare width that goes to its left.
    const float lean = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;

    // Centres the lines as a block: three lines with a pitch of 20 start 20 above the middle.
    float baseline = rect.centre().y - pitch * (static_cast<float>(lines.size()) - 1) / 2;
    baseline += baselineBelowMiddle * style.size;
    for (const Sprite& line : lines) {
        const int left = pixels(rect.x + lean * (rect.w - line.width / scale));
        // A line without a texture draws nothing but still takes up its pitch.
        if (line.texture)
            stamps.push_back({line.texture.get(), {left, pixels(baseline) - ascent, line.width, line.height}, opaque});
        baseline += pitch;
    }
}

// Asks for the same sprites at the same pixel width as drawText, so the lines break alike in both.
Vec2 Painter::measureText(std::string_view text, const TextStyle& style, float width) {
    Vec2 size;
    for (const Sprite& line : sprites.text(text, style, pixels(width)).lines) {
        size.x = std::max(size.x, line.width / scale);
        size.y += style.size * style.lineHeight;
    }
    return size;
}

// Halves round upwards on both sides of zero, 2.5 to 3 and -2.5 to -2, so shapes don't change size
// as they cross the edge.
int Painter::pixels(float units) const { return static_cast<int>(std::floor(units * scale + 0.5f)); }

// Shared by drawPicture and the preloading, so that both ask for the same size.
int Painter::pictureWidth(Rect rect) const { return std::max(pixels(rect.w), 1); }

void Painter::preloadPictures(const Scene& scene) {
    std::vector<SpriteCache::PictureSize> pictures;
    for (const Object& object : scene.objects())
        if (const auto* picture = object.isVisible() ? object.find<Picture>() : nullptr)
            pictures.push_back({picture->pictures().front(), pictureWidth(object.rect())});
    sprites.preload(pictures);
}

void Painter::findDamage() {
    // Objects never change places in the tree, so what both frames draw is drawn in the same order.
    sorted = stamps;
    // The set difference needs sorted input; sorting a copy keeps the stamps in drawing order for
    // repaint.
    std::sort(sorted.begin(), sorted.end());
    changed.clear();
    // A stamp that moved differs in both frames, so its old place and its new one are both
    // repainted.
    std::set_symmetric_difference(sorted.begin(), sorted.end(), lastSorted.begin(), lastSorted.end(),
                                  std::back_inserter(changed));
    std::swap(sorted, lastSorted);

    damage.clear();
    for (const Stamp& stamp : changed)
        if (SDL_Rect area; SDL_IntersectRect(&stamp.area, &bounds, &area))
            addDamage(area);
}

void Painter::addDamage(SDL_Rect area) {
    // A union can reach rectangles that were already passed, so the search starts over after each
    // merge. It ends because every merge removes one.
    for (auto other = damage.begin(); other != damage.end();) {
        if (SDL_HasIntersection(&area, &*other)) {
            SDL_UnionRect(&area, &*other, &area);
            damage.erase(other);
            other = damage.begin();
        } else {
            ++other;
        }
    }
    damage.push_back(area);
}

void Painter::repaint(const SDL_Rect& area) {
    SDL_RenderSetClipRect(&renderer, &area);
    // Overwrites the old pixels with black first; otherwise translucent stamps would blend with
    // the last frame and grow denser.
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(&renderer, &area);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);

    // Unchanged stamps are drawn too where they meet the area, since the fill has just wiped them.
    for (const Stamp& stamp : stamps) {
        if (!SDL_HasIntersection(&stamp.area, &area))
            continue;
        if (stamp.texture) {
            // The opacity stays with the texture, and several stamps may share one, so it is set
            // before each copy.
            SDL_SetTextureAlphaMod(stamp.texture, stamp.colour.a);
            SDL_RenderCopy(&renderer, stamp.texture, nullptr, &stamp.area);
        } else {
            SDL_SetRenderDrawColor(&renderer, stamp.colour.r, stamp.colour.g, stamp.colour.b, stamp.colour.a);
            SDL_RenderFillRect(&renderer, &stamp.area);
        }
    }
}

} // namespace platform
