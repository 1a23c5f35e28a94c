#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace app {

struct Options {
    static const char* const usage;

    /// Throws at the first argument that it doesn't understand.
    static Options parse(std::span<char* const> arguments);

    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataDir;
};

} // namespace app
