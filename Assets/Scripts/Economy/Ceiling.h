#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// Ascensions compound, and ordinary play outgrows a float. An amount that became infinite would turn into not a
// number at the next purchase and be saved so for good; so amounts stop at the ceiling. Only prices may be infinite.

/// The amount itself while it is finite. Nothing times an overflowed factor is still nothing.
inline float capped(float amount) {
    constexpr float ceiling = std::numeric_limits<float>::max();
    return std::isnan(amount) ? 0 : std::clamp(amount, -ceiling, ceiling);
}

inline void addCapped(float& amount, float gain) { amount = capped(amount + gain); }

inline void countUp(int& count) {
    if (count < std::numeric_limits<int>::max())
        ++count;
}

inline void countDown(int& count) {
    if (count > std::numeric_limits<int>::min())
        --count;
}

/// A part of nothing is 0%.
inline float percentOf(float part, float whole) { return whole == 0 ? 0 : capped((part / whole) * 100); }

} // namespace game
