#pragma once

#include "Assets/Scripts/Economy/RoyalButtonLock.h"

namespace game {

/// Locks the button of royal upgrade 2 at start, if the upgrade is owned.
class royalButton2 : public RoyalButtonLock {
public:
    royalButton2() : RoyalButtonLock(royalUpgradeKinds[1]) {}
};

} // namespace game
