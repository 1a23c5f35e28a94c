/*
 * Moves volume settings between the preferences, the controls and the audio mixer. At start the
 * stored values flow to the controls and faders; afterwards a control's change sets its fader, is
 * stored and is flushed. Music and effects share one on-or-muted path, described by a Switch,
 * while the master volume keeps a level.
 */
#include "Assets/Scripts/Menus/settingsVolume.h"

#include "Assets/Scripts/Persistence/Keys.h"

#include <cmath>
#include <tuple>

namespace game {
namespace {

/// What a switch stores when it is off; any other value reads as on.
constexpr int muted = 1;

} // namespace

/// A setting that is either on or muted.
struct SettingsVolume::Switch {
    std::string_view fader;
    std::string_view key;
    // The start of the log line, to which "On" or "Muted" is added.
    const char* logText;

    static const Switch music, sfx;
};

const SettingsVolume::Switch SettingsVolume::Switch::music{platform::fader::music, key::musicVolume,
                                                           "Music volume set to: "};
const SettingsVolume::Switch SettingsVolume::Switch::sfx{platform::fader::sfx, key::sfxVolume, "SFX volume set to: "};

void SettingsVolume::onCreate() {
    // Runs before the handlers are attached, so setting the controls can't call them. It also
    // requires the three controls, which the lines below use unchecked.
    LoadVolumeSettings();
    musicToggle->onValueChanged.add([this](bool isOn) { SetVolumeMusic(isOn); });
    masterSlider->onValueChanged.add([this](float volume) { SetVolumeMaster(volume); });
    sfxToggle->onValueChanged.add([this](bool isOn) { SetVolumeSFX(isOn); });
    // Until here the setters return at once, so no call during loading can write a setting back.
    isLoading = false;
}

void SettingsVolume::SetVolumeMusic(bool isOn) { setSwitch(Switch::music, isOn); }

void SettingsVolume::SetVolumeSFX(bool isOn) { setSwitch(Switch::sfx, isOn); }

void SettingsVolume::SetVolumeMaster(float volume) {
    if (isLoading)
        return;
    const float level = setFader(platform::fader::master, volume);
    // Stores the floored level, so a slider at 0 is saved as 0.0001.
    preferences().setFloat(key::masterVolume, level);
    flushAndLog("Master volume set to: " + culture().general(level));
}

void SettingsVolume::LoadVolumeSettings() {
    loadSwitch(Switch::music, require(musicToggle, "musicToggle"));
    require(masterSlider, "masterSlider").setValue(preferences().getFloat(key::masterVolume, maxVolume));
    setFader(platform::fader::master, masterSlider->value());
    loadSwitch(Switch::sfx, require(sfxToggle, "sfxToggle"));
}

void SettingsVolume::loadSwitch(const Switch& setting, platform::Toggle& toggle) {
    toggle.isOn = preferences().getInt(setting.key) != muted;
    setFader(setting.fader, toggle.isOn ? maxVolume : minVolume);
}

void SettingsVolume::setSwitch(const Switch& setting, bool isOn) {
    if (isLoading)
        return;
    setFader(setting.fader, isOn ? maxVolume : minVolume);
    preferences().setInt(setting.key, isOn ? 0 : muted);
    flushAndLog(setting.logText + std::string(isOn ? "On" : "Muted"));
}

float SettingsVolume::setFader(std::string_view fader, float level) {
    // The logarithm of 0 is minus infinity, so the level is floored first. As decibels, 1 becomes
    // 0, 0.5 about -6, and 0 becomes -80.
    const float floored = std::fmax(level, minVolume);
    require(audioMixer, "audioMixer").setParameter(fader, 20 * std::log10(floored));
    return floored;
}

void SettingsVolume::flushAndLog(const std::string& line) {
    // The volume is set either way. A flush that fails says why, and leaves the setting to the next one.
    std::ignore = preferences().flush();
    log().info(line);
}

} // namespace game
