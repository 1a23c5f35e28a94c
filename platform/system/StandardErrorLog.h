#pragma once

#include "platform/services/Log.h"

namespace platform {

/// Writes each line to standard error behind the name of its level.
class StandardErrorLog : public Log {
public:
    void write(LogLevel level, std::string_view line) override;
};

} // namespace platform
