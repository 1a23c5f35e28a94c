#include "platform/sdl/Window.h"

#include "platform/sdl/Rasterizer.h"
#include "platform/sdl/Viewport.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

constexpr int iconSize = 128;

/// With no display SDL falls back on a driver that shows nothing. That is fine only if it was asked for.
void checkDisplayIsReal() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!askedFor || *askedFor == '\0'))
        throw std::runtime_error("There is no display to open a window on.");
}

/// OpenGL can reach a graphics card only through one of these devices. Asking OpenGL itself would load its emulation.
bool mayHaveGraphicsCard() {
    const auto devices = {"/dev/dri",   "/dev/nvidiactl", "/dev/dxg",     "/dev/mali",
                          "/dev/mali0", "/dev/galcore",   "/dev/kgsl-3d0"};
    return std::ranges::any_of(devices, [](const char* device) {
        std::error_code doubt;
        return std::filesystem::exists(device, doubt) || doubt;
    });
}

/// Without a graphics card SDL would draw through emulated OpenGL, at many times the cost of its software renderer.
/// Only X11 is sure to have the plain framebuffer that does without it. Hints yield to the user's own variables.
void avoidEmulatedOpenGl() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || mayHaveGraphicsCard())
        return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// The screen's own size where that fits, more on a very tall desktop, less on a small one.
SDL_Rect firstSize() {
    constexpr int titleBarRoom = 48;
    SDL_Rect desktop{0, 0, screenWidth, screenHeight + titleBarRoom};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int wanted = std::max(screenHeight, desktop.h * 2 / 3);
    return viewportIn(desktop.w, std::min(wanted, desktop.h - titleBarRoom));
}

} // namespace

Window::Window(const AssetFolder& assets, const char* title, std::string_view icon)
    : assets(assets), video(SDL_INIT_VIDEO, "There is no display to open a window on") {
    checkDisplayIsReal();
    avoidEmulatedOpenGl();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();

    const SDL_Rect size = firstSize();
    window.reset(checked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                         "The window can't be opened"));
    renderer.reset(checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC),
                           "The window can't be drawn in"));
    SDL_SetWindowMinimumSize(window.get(), screenWidth / 3, screenHeight / 3);
    SDL_SetWindowIcon(window.get(), rasterizePicture(assets.picture(icon), iconSize).get());
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::toScreenUnits(Vec2 share) const {
    const SDL_Point size = sizeInPixels();
    const SDL_Rect area = viewportIn(size.x, size.y);
    return {(share.x * size.x - area.x) * screenWidth / area.w, (share.y * size.y - area.y) * screenHeight / area.h};
}

Vec2 Window::toScreenUnits(int x, int y) const {
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return toScreenUnits(Vec2{(x + 0.5f) / size.x, (y + 0.5f) / size.y});
}

void Window::draw(const Scene& scene) {
    const SDL_Point size = sizeInPixels();
    fitTo(viewportIn(size.x, size.y));

    SDL_SetRenderTarget(renderer.get(), picture.get());
    const bool changed = painter.value().paint(scene);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (std::exchange(mustPresent, false) || changed)
        present();
}

void Window::fitTo(const SDL_Rect& newViewport) {
    if (!painter || newViewport.w != viewport.w) {
        painter.reset();
        picture.reset(checked(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                                newViewport.w, newViewport.h),
                              "The window is too large to draw in"));
        painter.emplace(*renderer, assets, newViewport.w);
    }
    viewport = newViewport;
}

void Window::present() {
    const SDL_Point size = sizeInPixels();
    if (size.x != viewport.w || size.y != viewport.h) {
        SDL_SetRenderDrawColor(renderer.get(), marginColour.r, marginColour.g, marginColour.b, marginColour.a);
        SDL_RenderClear(renderer.get());
    }
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &viewport);
    SDL_RenderPresent(renderer.get());
}

} // namespace platform
