#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

#include <filesystem>
#include <string_view>

namespace platform {

/// Where the pictures, fonts and scores are: in `assets` beside the program, whatever the working directory.
class AssetFolder {
public:
    AssetFolder();

    std::filesystem::path picture(std::string_view name) const;
    std::filesystem::path font(Typeface typeface) const;
    std::filesystem::path score(std::string_view clip) const;

    /// Throws, naming the file, unless everything that the scene may ever draw or play is there.
    void checkCompleteFor(const Scene& scene) const;

private:
    std::filesystem::path root;
};

} // namespace platform
