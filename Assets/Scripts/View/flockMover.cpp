/*
 * Drives the flock by frame time, with a timer that starts each new pass.
 */
#include "Assets/Scripts/View/flockMover.h"

#include "platform/scene/Scene.h"

namespace game {

void flockMover::onCreate() { TeleportToRandomY(); }

void flockMover::onFrame() {
    constexpr platform::Vec3 left{-1, 0, 0};
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate. With the default
    // values a pass covers 5 * 3 = 15 units, from x = 10 to about -5.
    object().setWorldPosition(object().worldPosition() + left * moveSpeed * frameTime());
    elapsedTime += frameTime();
    if (elapsedTime >= resetTime) {
        TeleportToRandomY();
        elapsedTime = 0;
    }
}

void flockMover::TeleportToRandomY() {
    const float y = scene().randomRange(minYPosition, maxYPosition);
    // The depth is kept; x and y alone are replaced.
    object().setWorldPosition({fixedXPosition, y, object().worldPosition().z});
}

} // namespace game
