#pragma once

#include <filesystem>

namespace platform {

/// The folder in which the game keeps its files, held against other copies of the game for as long as this lives.
class DataFolder {
public:
    /// The folder of that name under the XDG data home.
    static std::filesystem::path defaultPath(const std::string& name);

    /// Holds the folder at once.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return location; }

    /// Creates and locks the folder, unless the one at the path is held already; so one that was deleted is made
    /// again. Throws when it can't be used or another copy holds it.
    void hold();

private:
    std::filesystem::path location;
    int descriptor = -1;
};

} // namespace platform
