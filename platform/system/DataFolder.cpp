/*
 * Finds the data folder, creates it and keeps it locked through an open descriptor. The
 * constructor takes the lock through hold, which can be called again later: it returns at once
 * while the descriptor still matches the path, and otherwise creates the folder if need be and
 * locks it.
 */
#include "platform/system/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

// Compares device and inode, so a folder that was deleted and made again under the same path
// doesn't match. Before the first hold the descriptor is -1, fstat fails and the answer is false.
bool isOpenOn(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

std::filesystem::path DataFolder::defaultPath(const std::string& name) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / name;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share" / name;
    throw std::runtime_error("There is no home folder to save in; name one with --data-dir.");
}

DataFolder::DataFolder(std::filesystem::path path) : location(std::move(path)) { hold(); }

void DataFolder::hold() {
    if (isOpenOn(descriptor, location))
        return;

    const auto unusable = [&](const std::string& reason) {
        return std::runtime_error("The data folder " + location.string() + " can't be used: " + reason + ".");
    };

    std::error_code error;
    std::filesystem::create_directories(location, error);
    if (error)
        throw unusable(error.message());
    if (access(location.c_str(), R_OK | W_OK | X_OK) != 0)
        throw unusable(std::strerror(errno));

    // The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
    const int opened = open(location.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        throw unusable(std::strerror(errno));
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so the cause is kept first.
        const int cause = errno;
        close(opened);
        throw unusable(cause == EWOULDBLOCK ? "another copy of the game is already running on it"
                                            : std::strerror(cause));
    }
    // The old descriptor is given up only once the new lock is held; a throw above leaves it as it
    // was.
    if (descriptor >= 0)
        close(descriptor);
    descriptor = opened;
}

DataFolder::~DataFolder() { close(descriptor); }

} // namespace platform
