/*
 * Serves typed reads from the map in memory and gathers changes for the next flush. The numeric
 * getters go through number, whose NaN stands for a missing key or a text. Each set goes into both
 * values and pending, so reads see it at once and commit gets just the unsaved changes.
 */
#include "platform/services/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

int Preferences::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double value = number(key);
    // NaN fails these comparisons, so a missing key gives the fallback; so does 2.5, while 3.0
    // reads as 3.
    const bool isInt = value >= Limits::min() && value <= Limits::max() && value == std::trunc(value);
    return isInt ? static_cast<int>(value) : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    constexpr double largest = std::numeric_limits<float>::max();
    const double value = number(key);
    return std::isnan(value) ? fallback : static_cast<float>(std::clamp(value, -largest, largest));
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

void Preferences::deleteAll() {
    values.clear();
    // Earlier pending writes must go too: commit applies writes after the deletion, which would
    // bring them back.
    pending = {.deleteAll = true, .written = {}};
}

bool Preferences::flush() {
    flushFailed = !commit(pending);
    if (flushFailed)
        return false;
    // A failed commit never gets here, so its changes stay and later sets merge into them.
    pending = {};
    return true;
}

void Preferences::set(std::string_view key, const Value& value) {
    values.insert_or_assign(std::string(key), value);
    pending.written.insert_or_assign(std::string(key), value);
}

double Preferences::number(std::string_view key) const {
    if (const auto found = values.find(key); found != values.end()) {
        if (const auto* integer = std::get_if<std::int64_t>(&found->second))
            return static_cast<double>(*integer);
        if (const auto* real = std::get_if<double>(&found->second))
            return *real;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace platform
