#pragma once

#include "Assets/Scripts/Economy/RoyalButtonLock.h"

namespace game {

/// Locks the button of royal upgrade 1 at start, if the upgrade is owned.
class royalButton1 : public RoyalButtonLock {
public:
    royalButton1() : RoyalButtonLock(royalUpgradeKinds[0]) {}
};

} // namespace game
