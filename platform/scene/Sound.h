#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// A component that needs a sound clip, so that a scene's clips can be found and loaded before it starts.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(std::string clip) : clip(std::move(clip)) {}

    const std::string clip;
};

/// Plays a sound effect on request.
class AudioSource : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

    void play() { services().audio.playEffect(clip); }
};

/// Plays music from the first frame on.
class MusicSource : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

private:
    // Not in the creation step: the mixer's levels are set in one of those, and must hold from the first sample.
    void onFrame() override {
        if (!std::exchange(started, true))
            services().audio.playMusic(clip);
    }

    bool started = false;
};

/// The scene's handle on the mixer, whose parameters are the faders' levels in decibels.
class AudioMixer : public Component {
public:
    void setParameter(std::string_view name, float decibels) { services().audio.setLevel(name, decibels); }
};

} // namespace platform
