#pragma once

#include "platform/scene/Sound.h"

#include <string>

namespace game {

class AutoSave;

/// The handlers of the settings screen's five buttons.
class settingsButtons : public platform::Component {
public:
    AutoSave* autosave{};
    std::string urlMorvak = "https://example.com/coinshire";
    std::string urlForm = "https://example.com/coinshire/feedback";
    platform::AudioSource* clickSound{};

    void save();
    /// Deletes every stored value but nothing in memory: the next save writes the running game back.
    void clear();
    void openLink();
    void openForm();
    void quit();

private:
    void click() { require(clickSound, "clickSound").play(); }
};

} // namespace game
