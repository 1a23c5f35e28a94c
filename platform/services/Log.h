#pragma once

#include <string_view>

namespace platform {

enum class LogLevel { Information, Warning, Error };

/// The debug log: plain lines at three levels.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;

    void info(std::string_view line) { write(LogLevel::Information, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
};

} // namespace platform
