#pragma once

#include <utility>

namespace game {

/// The advertising components ask for their first advertisement this many seconds after their creation, which gives
/// the ad service time to start.
inline constexpr float firstLoadDelay = 1;

/// Counts a component's timer down. True once in a run, in the frame in which the first load is due.
inline bool firstLoadIsDue(float& timer, bool& adFirstLoaded, float frameTime) {
    timer -= frameTime;
    return timer <= 0 && !std::exchange(adFirstLoaded, true);
}

} // namespace game
