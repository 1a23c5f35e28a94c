/*
 * Turns SDL's failures into exceptions and mutes standard error while a subsystem starts.
 * QuietDrivers keeps a duplicate of the descriptor, points the original at /dev/null and puts it
 * back at the end of its scope.
 */
#include "platform/sdl/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {

void throwSdlError(const std::string& whatFailed) { throw std::runtime_error(whatFailed + ": " + SDL_GetError()); }

SdlSubsystem::SdlSubsystem(Uint32 subsystem, const std::string& whatFailed) : subsystem(subsystem) {
    const QuietDrivers quiet;
    if (SDL_InitSubSystem(subsystem) != 0)
        throwSdlError(whatFailed);
}

QuietDrivers::QuietDrivers() : standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a saved duplicate there would be no way back, so nothing is redirected then.
    if (const int nowhere = standardError < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietDrivers::~QuietDrivers() {
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
    }
}

} // namespace platform
