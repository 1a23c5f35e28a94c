#pragma once

#include "Assets/Scripts/Economy/RoyalButtonLock.h"

namespace game {

/// Locks the button of royal upgrade 3 at start, if the upgrade is owned.
class royalButton3 : public RoyalButtonLock {
public:
    royalButton3() : RoyalButtonLock(royalUpgradeKinds[2]) {}
};

} // namespace game
