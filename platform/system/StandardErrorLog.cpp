/*
 * Prints log lines to stderr; the explicit length is needed because a string_view need not end in
 * a null.
 */
#include "platform/system/StandardErrorLog.h"

#include <cstdio>

namespace platform {

void StandardErrorLog::write(LogLevel level, std::string_view line) {
    const char* name = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", name, static_cast<int>(line.size()), line.data());
}

} // namespace platform
