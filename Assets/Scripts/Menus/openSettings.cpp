/*
 * Does the work behind the panel and HUD handlers: one helper switches a panel and plays the
 * click, the other switches the whole HUD.
 */
#include "Assets/Scripts/Menus/openSettings.h"

#include "platform/scene/Object.h"

namespace game {

void openSettings::playClickSound() {
    if (!clickSound)
        log().error("Click sound reference is not set!" + object().name());
}

void openSettings::setPanel(platform::Object* panel, std::string_view name, bool open) {
    require(panel, name).setActive(open);
    // Comes after the switch, so the panel has already changed when a missing sound is noticed.
    require(clickSound, "clickSound").play();
}

void openSettings::setHud(bool shown) {
    require(scoreTab, "scoreTab").setActive(shown);
    require(upgradesTab, "upgradesTab").setActive(shown);
    require(statsTab, "statsTab").setActive(shown);
    require(achievementsTab, "achievementsTab").setActive(shown);
    require(buildingsTab, "buildingsTab").setActive(shown);
    require(royalTab, "royalTab").setActive(shown);
    require(hideUIButton, "hideUIButton").setActive(shown);
    // Opposite to the rest, so the button that brings the HUD back shows only while it is hidden.
    require(showUIButton, "showUIButton").setActive(!shown);
}

} // namespace game
