#pragma once

#include "Assets/Scripts/Economy/royalUpgrades.h"

namespace game {

/// Locks the button on its own object at start, if the royal upgrade that the button sells is already owned.
class royalButton : public platform::Component {
public:
    game::royalUpgrades* royalUpgrades{};

protected:
    explicit royalButton(const RoyalUpgradeKind& kind) : kind(kind) {}

private:
    void onCreate() override;

    platform::Routine lockIfOwned();

    const RoyalUpgradeKind& kind;
};

class royalButton1 : public royalButton {
public:
    royalButton1() : royalButton(royalUpgradeKinds[0]) {}
};

class royalButton2 : public royalButton {
public:
    royalButton2() : royalButton(royalUpgradeKinds[1]) {}
};

class royalButton3 : public royalButton {
public:
    royalButton3() : royalButton(royalUpgradeKinds[2]) {}
};

} // namespace game
