/*
 * Reads the system clock, rounded down to a whole TimeSpan unit.
 */
#pragma once

#include "platform/services/Clock.h"

namespace platform {

class SystemClock : public Clock {
public:
    DateTime now() const override { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }
};

} // namespace platform
