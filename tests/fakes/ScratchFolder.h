/*
 * Gives a test its own temporary folder for whole binary files and deletes it with its contents at
 * the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fakes {

/// A new folder that goes with this object.
struct ScratchFolder {
    ScratchFolder() {
        // `mkdtemp` overwrites the six X's in place, so the pattern has to be a writable string.
        std::string pattern = std::filesystem::temp_directory_path() / "coinshire-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string read(const std::string& name) const {
        std::ifstream file(path / name, std::ios::binary);
        // A file that doesn't exist reads as empty.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

    std::filesystem::path path;
};

} // namespace fakes
