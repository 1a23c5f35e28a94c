#pragma once

namespace game {

/// The advertising components ask for their first advertisement this many seconds after their creation, which gives
/// the ad service time to start.
inline constexpr float firstLoadDelay = 1;

/// Counts a component's timer down, and makes its first request in the frame in which that runs out.
template <class Request>
void countDownToFirstLoad(float& timer, bool& adFirstLoaded, float frameTime, Request request) {
    timer -= frameTime;
    if (timer <= 0 && !adFirstLoaded) {
        request();
        adFirstLoaded = true;
    }
}

} // namespace game
