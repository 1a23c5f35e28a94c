#pragma once

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/Synth.h"
#include "platform/services/Audio.h"

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <optional>

namespace platform {

using Scores = std::map<std::string, SheetMusic, std::less<>>;

/// The score of every clip that the scene plays, by its name. Throws when one can't be read.
Scores readScores(const Scene& scene, const AssetFolder& assets);

/// The audio service on the system's sound device. Without one it warns once and stays silent.
class Speakers : public Audio {
public:
    Speakers(Scores scores, Log& log);
    ~Speakers() override;

    void playEffect(std::string_view clip) override;
    void playMusic(std::string_view clip) override;
    void setLevel(std::string_view fader, float decibels) override;

private:
    struct Effect {
        std::vector<Synth::Frame> frames;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    };

    Effect& effect(std::string_view clip);
    static void fillWithMusic(void* speakers, Uint8* buffer, int bytes);

    Scores scores;
    std::optional<SdlSubsystem> device; ///< empty when there is none
    std::map<std::string, Effect, std::less<>> effects;
    float masterGain = 1, musicGain = 1, effectsGain = 1;
    int nextChannel = 0;

    // While music plays, these two belong to the device's thread.
    std::optional<Synth> music;
    float playingGain = 0;
    std::atomic<float> wantedGain = 1;
};

} // namespace platform
