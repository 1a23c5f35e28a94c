#pragma once

#include "platform/sdl/SpriteCache.h"

#include <vector>

namespace platform {

/// Draws a scene into a renderer's current target, at a given width in pixels.
///
/// Little of the screen changes from one frame to the next, so the painter compares what a frame would draw with
/// what the last one drew and repaints only where they differ. The target must keep its pixels between paints.
class Painter : public Canvas {
public:
    Painter(SDL_Renderer& renderer, const AssetFolder& assets, int width);

    static constexpr int heightFor(int width) { return width * screenHeight / screenWidth; }

    /// Returns whether any pixel may have changed.
    bool paint(const Scene& scene);

    void drawBox(const BoxStyle& style, Rect rect) override;
    void drawPicture(std::string_view picture, Rect rect, float opacity) override;
    void drawText(std::string_view text, const TextStyle& style, Rect rect) override;
    Vec2 measureText(std::string_view text, const TextStyle& style, float width) override;

private:
    /// One thing drawn: a texture at the colour's opacity or, without one, a plain fill.
    struct Stamp {
        SDL_Texture* texture;
        SDL_Rect area;
        Colour colour;

        bool operator<(const Stamp& other) const;
    };

    int pixels(float units) const;
    int pictureWidth(Rect rect) const;
    void preloadPictures(const Scene& scene);
    void findDamage();
    void addDamage(SDL_Rect area);
    void repaint(const SDL_Rect& area);

    SDL_Renderer& renderer;
    SDL_Rect bounds;
    float scale;
    SpriteCache sprites;
    std::vector<Stamp> stamps; ///< from back to front
    std::vector<Stamp> sorted, lastSorted, changed;
    std::vector<SDL_Rect> damage; ///< no two overlap
};

} // namespace platform
