#pragma once

#include "platform/scene/Sound.h"

#include <string_view>

namespace game {

/// Opens and closes the four panels, each with a click, and hides or shows the HUD's tabs.
/// It keeps no state: what is shown is the activity of the objects.
class openSettings : public platform::Component {
public:
    platform::Object *settingsPanel{}, *tutorialPanel{}, *adPanel{}, *royalPanel{};
    platform::AudioSource* clickSound{};
    platform::Object *scoreTab{}, *upgradesTab{}, *statsTab{}, *achievementsTab{}, *buildingsTab{}, *royalTab{};
    platform::Object *hideUIButton{}, *showUIButton{};

    void openSettingsPanel() { setPanel(settingsPanel, "settingsPanel", true); }
    void closeSettingsPanel() { setPanel(settingsPanel, "settingsPanel", false); }
    void openTutorialPanel() { setPanel(tutorialPanel, "tutorialPanel", true); }
    void closeTutorialPanel() { setPanel(tutorialPanel, "tutorialPanel", false); }
    void openAdPanel() { setPanel(adPanel, "adPanel", true); }
    void closeAdPanel() { setPanel(adPanel, "adPanel", false); }
    void openRoyalPanel() { setPanel(royalPanel, "royalPanel", true); }
    void closeRoyalPanel() { setPanel(royalPanel, "royalPanel", false); }

    void hideUI() { setHud(false); }
    void showUI() { setHud(true); }

    /// Plays nothing, despite its name: it only reports a missing click sound.
    void playClickSound();

private:
    void setPanel(platform::Object* panel, std::string_view name, bool open);
    void setHud(bool shown);
};

} // namespace game
