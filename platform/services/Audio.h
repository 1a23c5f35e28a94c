#pragma once

#include <string_view>

namespace platform {

/// The mixer's faders. Music and effects each pass through their own, then through the master.
namespace fader {
inline constexpr std::string_view master = "master";
inline constexpr std::string_view music = "music";
inline constexpr std::string_view sfx = "sfx";
} // namespace fader

/// Sound output. Clips go by the name of their score.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(std::string_view clip) = 0;
    /// Plays the clip for ever, in place of any other music.
    virtual void playMusic(std::string_view clip) = 0;
    /// 0 dB is the clip as written; -80 dB and below is silence.
    virtual void setLevel(std::string_view fader, float decibels) = 0;
};

} // namespace platform
