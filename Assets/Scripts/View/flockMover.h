#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Moves its object, the flock, steadily to the left, and every so often puts it back at a new height.
class flockMover : public platform::Component {
public:
    float fixedXPosition = 10; ///< where the flock enters
    float minYPosition = -5;
    float maxYPosition = 5;
    float moveSpeed = 5;
    float resetTime = 3; ///< seconds between entries
    float elapsedTime = 0;

private:
    void onCreate() override;
    void onFrame() override;

    void TeleportToRandomY();
};

} // namespace game
