/*
 * Tells the kind of device and opens links, both through SDL; a link that fails to open leaves a
 * warning in the log and throws nothing.
 */
#include "platform/sdl/SdlApplication.h"

#include <SDL.h>

namespace platform {

DevicePlatform SdlApplication::devicePlatform() const {
    const std::string_view name = SDL_GetPlatform();
    return name == "Android" ? DevicePlatform::Android : name == "iOS" ? DevicePlatform::IOS : DevicePlatform::Desktop;
}

void SdlApplication::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log.warning("The link " + url + " could not be opened: " + SDL_GetError());
}

} // namespace platform
