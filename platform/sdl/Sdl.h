#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// Owns a C library's handle.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

/// Throws what failed, followed by SDL's reason.
[[noreturn]] void throwSdlError(const std::string& whatFailed);

template <class T>
T* checked(T* result, const std::string& whatFailed) {
    if (!result)
        throwSdlError(whatFailed);
    return result;
}

/// Keeps one of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, const std::string& whatFailed);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(subsystem); }

private:
    Uint32 subsystem;
};

/// Discards standard error for as long as it lives. While SDL tries one driver after another, those that don't fit
/// complain there at length, which would bury our one line on what went wrong.
class QuietDrivers {
public:
    QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;
    ~QuietDrivers();

private:
    int standardError;
};

} // namespace platform
