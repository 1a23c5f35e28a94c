#pragma once

#include "Assets/Scripts/Economy/royalUpgrades.h"

namespace game {

/// Locks the button on its own object at start, if the royal upgrade that the button sells is already owned.
class RoyalButtonLock : public platform::Component {
public:
    game::royalUpgrades* royalUpgrades{};

protected:
    explicit RoyalButtonLock(const RoyalUpgradeKind& kind) : kind(kind) {}

private:
    void onCreate() override;

    platform::Routine lockIfOwned();

    const RoyalUpgradeKind& kind;
};

} // namespace game
