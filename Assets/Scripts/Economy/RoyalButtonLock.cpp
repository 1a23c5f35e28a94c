#include "Assets/Scripts/Economy/RoyalButtonLock.h"

#include "platform/ui/Button.h"

namespace game {

void RoyalButtonLock::onCreate() { startRoutine(lockIfOwned()); }

platform::Routine RoyalButtonLock::lockIfOwned() {
    // The flags are loaded in another creation step, which may come after this one.
    co_await platform::nextFrame();
    if (require(royalUpgrades, "royalUpgrades").*kind.owned == 1)
        require(object().find<platform::Button>(), "button").interactable = false;
}

} // namespace game
