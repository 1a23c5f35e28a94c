/*
 * Writes a span as sign, days and time of day, leaving out days and fraction when they are zero:
 * minus 93784.5 seconds becomes "-1.02:03:04.5000000".
 */
#include "platform/services/Clock.h"

namespace platform {
namespace {

// The value must be non-negative and fit the digits, or the unsigned count of zeros wraps round.
std::string padded(std::int64_t value, std::size_t digits) {
    const std::string text = std::to_string(value);
    return std::string(digits - text.size(), '0') + text;
}

} // namespace

std::string spanText(TimeSpan span) {
    const TimeSpan length = std::chrono::abs(span);
    const auto days = std::chrono::floor<std::chrono::days>(length);
    const std::chrono::hh_mm_ss time(length - days);

    std::string text = span < TimeSpan::zero() ? "-" : "";
    if (days.count() != 0)
        text += std::to_string(days.count()) + '.';
    text += padded(time.hours().count(), 2) + ':' + padded(time.minutes().count(), 2) + ':' +
            padded(time.seconds().count(), 2);
    if (time.subseconds().count() != 0)
        text += '.' + padded(time.subseconds().count(), 7);
    return text;
}

} // namespace platform
