#pragma once

#include "platform/scene/Sound.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <string_view>

namespace game {

/// Connects the music and effects toggles and the master slider to the mixer, and stores each change at once.
/// At start the stored settings go to the controls and the mixer, without a write or a log line.
class SettingsVolume : public platform::Component {
public:
    platform::AudioMixer* audioMixer{};
    platform::Toggle* musicToggle{};
    platform::Slider* masterSlider{};
    platform::Toggle* sfxToggle{};

    void SetVolumeMusic(bool isOn);
    void SetVolumeMaster(float volume);
    void SetVolumeSFX(bool isOn);

private:
    struct Switch;

    void onCreate() override;

    void LoadVolumeSettings();
    void loadSwitch(const Switch& setting, platform::Toggle& toggle);
    void setSwitch(const Switch& setting, bool isOn);
    /// Returns the level as it was set, never below the floor.
    float setFader(std::string_view fader, float level);
    void flushAndLog(const std::string& line);

    bool isLoading = true;
    static constexpr float maxVolume = 1.0f;    // 0 dB
    static constexpr float minVolume = 0.0001f; // -80 dB
};

} // namespace game
