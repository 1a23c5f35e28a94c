#pragma once

#include <string>

namespace platform {

enum class DevicePlatform { Desktop, Android, IOS };

/// The running program, as the system around it sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual DevicePlatform devicePlatform() const { return DevicePlatform::Desktop; }
    virtual void openUrl(const std::string& url) = 0;

    /// Asks whoever runs the frames to stop after this one and run the quit step.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

private:
    bool quitting = false;
};

} // namespace platform
