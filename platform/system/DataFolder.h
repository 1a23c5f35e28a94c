#pragma once

#include <filesystem>

namespace platform {

/// The folder in which the game keeps its files, held against other copies of the game for as long as this lives.
class DataFolder {
public:
    /// The folder of that name under the XDG data home.
    static std::filesystem::path defaultPath(const std::string& name);

    /// Creates the folder if need be. Throws when it can't be used or another copy holds it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return location; }

private:
    std::filesystem::path location;
    int descriptor = -1;
};

} // namespace platform
