/*
 * Loads each royal upgrade's flag, keeping the field's present value as the default.
 */
#include "Assets/Scripts/Economy/royalUpgrades.h"

namespace game {

void royalUpgrades::onCreate() {
    for (const RoyalUpgradeKind& kind : royalUpgradeKinds)
        this->*kind.owned = preferences().getInt(kind.key, this->*kind.owned);
}

} // namespace game
