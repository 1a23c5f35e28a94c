#pragma once

#include "platform/sdl/Painter.h"

#include <optional>

namespace platform {

/// The game's window: portrait, resizable, and drawn at its true resolution. It stays hidden until it is shown.
class Window {
public:
    /// Throws when there is no display.
    Window(const AssetFolder& assets, const char* title, std::string_view icon);

    void show() { SDL_ShowWindow(window.get()); }
    bool isMinimised() const;
    SDL_Point sizeInPixels() const;

    /// From shares of the window's width and height.
    Vec2 toScreenUnits(Vec2 share) const;
    /// From the units of mouse events, which on a dense display are not pixels.
    Vec2 toScreenUnits(int x, int y) const;

    /// Shows the scene as it is now. When nothing has changed, nothing is sent to the display.
    void draw(const Scene& scene);
    /// The display has lost what the window showed.
    void presentAgain() { mustPresent = true; }
    /// The graphics driver has lost our textures.
    void drawAnew() { painter.reset(); }

private:
    void fitTo(const SDL_Rect& newViewport);
    void present();

    const AssetFolder& assets;
    SdlSubsystem video;
    OwnedWindow window;
    OwnedRenderer renderer;
    OwnedTexture picture; ///< the screen as last painted
    std::optional<Painter> painter;
    SDL_Rect viewport{};
    bool mustPresent = true;
};

} // namespace platform
