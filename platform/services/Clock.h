#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

/// A length of time in ten-millionths of a second, the finest unit that a span's text shows.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment. Only its text is in local time, so differences are right across a daylight-saving change;
/// but the text of a moment in the repeated hour is read as the later of the two.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

/// "[-][d.]hh:mm:ss[.fffffff]", the same in every culture.
std::string spanText(TimeSpan span);

} // namespace platform
