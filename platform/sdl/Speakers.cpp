/*
 * Plays a scene's clips from their scores through SDL_mixer. Effects are synthesized whole on
 * first use and kept as chunks, while music is synthesized piece by piece in a callback on the
 * audio thread. readScores parses the scores ahead, so playing reads no files. Without a device
 * nothing plays, but setLevel still keeps the gains.
 */
#include "platform/sdl/Speakers.h"

#include "platform/scene/Sound.h"

#include <cmath>
#include <fstream>

namespace platform {
namespace {

constexpr int bufferFrames = 1024; // 23 ms: a click still feels immediate
constexpr float silentDecibels = -80;

} // namespace

Scores readScores(const Scene& scene, const AssetFolder& assets) {
    Scores scores;
    for (const Object& object : scene.objects()) {
        if (const auto* player = object.find<ClipPlayer>()) {
            std::ifstream text(assets.score(player->clip));
            // When two players share a clip, the first score stays and the second is dropped.
            scores.emplace(player->clip, SheetMusic::read(text, assets.score(player->clip).string()));
        }
    }
    return scores;
}

Speakers::Speakers(Scores scores, Log& log) : scores(std::move(scores)) {
    constexpr const char* failure = "There is no sound device, so the game will be silent";
    try {
        const QuietDrivers quiet;
        device.emplace(SDL_INIT_AUDIO, failure);
        if (Mix_OpenAudioDevice(Synth::sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0)
            throwSdlError(failure);
    } catch (const std::runtime_error& error) {
        // If only the opening failed, this also shuts the subsystem down again. The empty device
        // is what tells the other methods to stay silent.
        device.reset();
        log.warning(error.what());
    }
}

Speakers::~Speakers() {
    if (!device)
        return;
    // Once unhooked, the callback no longer runs, so the music can go; the chunks are released
    // while the mixer is still open.
    Mix_HookMusic(nullptr, nullptr);
    effects.clear();
    Mix_CloseAudio();
}

void Speakers::playEffect(std::string_view clip) {
    if (!device)
        return;
    // Sounds that start in the same buffer add up exactly; two at a time leave room for the music without clipping.
    constexpr int channels = 2;
    // The channels take turns, so a third effect cuts off the older of the two before it.
    Mix_PlayChannel(nextChannel, effect(clip).chunk.get(), 0);
    nextChannel = (nextChannel + 1) % channels;
}

void Speakers::playMusic(std::string_view clip) {
    if (!device)
        return;
    // The callback uses the music on another thread, so it is unhooked while the music is
    // replaced.
    Mix_HookMusic(nullptr, nullptr);
    music.emplace(scores.at(std::string(clip)), true);
    playingGain = wantedGain;
    Mix_HookMusic(fillWithMusic, this);
}

void Speakers::setLevel(std::string_view fader, float decibels) {
    float& gain = fader == fader::master ? masterGain : fader == fader::music ? musicGain : effectsGain;
    // -20 decibels is a gain of 0.1; from -80 down it is exactly 0.
    gain = decibels <= silentDecibels ? 0 : std::pow(10.0f, decibels / 20);
    wantedGain = masterGain * musicGain;
    // The mixer's volume covers effects only; hooked music gets its gain in fillWithMusic.
    if (device)
        Mix_Volume(-1, static_cast<int>(std::lround(masterGain * effectsGain * MIX_MAX_VOLUME)));
}

Speakers::Effect& Speakers::effect(std::string_view clip) {
    Effect& effect = effects[std::string(clip)];
    if (!effect.chunk) {
        for (Synth synth(scores.at(std::string(clip)), false); !synth.isOver();) {
            // The length isn't known beforehand, so the effect grows by 256 frames until the synth
            // is over.
            constexpr std::size_t step = 256;
            effect.frames.resize(effect.frames.size() + step);
            synth.render(std::span(effect.frames).last(step), 1, 1);
        }
        const auto bytes = static_cast<Uint32>(std::span(effect.frames).size_bytes());
        // The chunk points into the frames without copying them, so they must not be resized from
        // here on.
        effect.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.frames.data()), bytes));
    }
    return effect;
}

void Speakers::fillWithMusic(void* speakers, Uint8* buffer, int bytes) {
    auto& self = *static_cast<Speakers*>(speakers);
    // Read once, so the gain that this buffer ends with is the very one that the next buffer is
    // given as its first.
    const float gain = self.wantedGain;
    // The buffer comes silent, so muted music costs nothing.
    if (self.music && (gain > 0 || self.playingGain > 0))
        self.music->render({reinterpret_cast<Synth::Frame*>(buffer), bytes / sizeof(Synth::Frame)}, self.playingGain,
                           gain);
    self.playingGain = gain;
}

} // namespace platform
