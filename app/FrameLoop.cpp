#include "app/FrameLoop.h"

#include "platform/sdl/Input.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// No faster: smaller slices of gold would vanish in a float.
constexpr Clock::duration framePeriod = Clock::duration(1s) / 60;
/// With nothing to show, fewer and longer frames earn the same.
constexpr Clock::duration minimisedPeriod = 100ms;
/// A process that was suspended is not paid as if it had been played.
constexpr std::chrono::duration<float> longestFrame = 250ms;

} // namespace

void runFrames(platform::Scene& scene, platform::Window& window) {
    platform::Input input(window, scene);
    Clock::time_point due = Clock::now();
    Clock::time_point lastFrame = due - framePeriod;

    for (;;) {
        input.poll();
        const Clock::time_point now = Clock::now();
        scene.runFrame(
            std::min<std::chrono::duration<float>>(now - std::exchange(lastFrame, now), longestFrame).count());
        if (scene.services().application.isQuitting())
            return;

        const bool minimised = window.isMinimised();
        if (!minimised)
            window.draw(scene);

        // A late frame is not made up for by hurrying the ones after it.
        due = std::max(due + (minimised ? minimisedPeriod : framePeriod), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace app
