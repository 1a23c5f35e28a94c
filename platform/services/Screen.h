#pragma once

#include <string>

namespace platform {

/// The screen in its own units. A window scales it, but the game never sees that.
inline constexpr int screenWidth = 450;
inline constexpr int screenHeight = 900;

class Screen {
public:
    virtual ~Screen() = default;

    virtual int width() const { return screenWidth; }

    /// Writes what the screen shows as a PNG file, redrawn at `superSize` times its resolution.
    /// A failure is logged with its reason.
    [[nodiscard]] virtual bool capture(const std::string& fileName, int superSize) = 0;
};

} // namespace platform
