/*
 * Makes sound from wave tables, in blocks of 32 frames that render hands out one frame at a time,
 * so a caller may ask for any number of frames. For each block, due notes take voices, every busy
 * voice adds its samples, and the room's echo goes on top. Voices point into the synth's own
 * notes, which must therefore stay unchanged while it plays.
 */
#include "platform/sdl/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Below the last bit of a sample.
constexpr float inaudible = 2e-5f;

// A linear rise over the attack, times an exponential fall that steepens once the note's length is
// over. With level 1, attack 0.01, decay 0.5, release 0.1 and length 0.25, an age of 0.5 gives a
// fall of 1 + 2.5, and so a level of about 0.03.
float levelAt(const SheetMusic::Instrument& instrument, double age, double length) {
    const double rise = std::min(age / instrument.attack, 1.0);
    const double fall = age / instrument.decay + std::max(age - length, 0.0) / instrument.release;
    return static_cast<float>(instrument.level * rise * std::exp(-fall));
}

} // namespace

Synth::Synth(SheetMusic sheet, bool loops)
    : music(std::move(sheet)), loops(loops), overtones(music.instruments.size(), Wave{}),
      // Unrelated lengths, so that the two sides don't ring together.
      echoes{std::vector<float>(6007), std::vector<float>(8521)} {
    constexpr std::size_t period = 1 << tableBits;
    // The table has one point more than a period, so that interpolation can read index + 1 at the
    // last index without wrapping.
    for (std::size_t i = 0; i <= period; ++i)
        fundamental[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / period));
    for (std::size_t instrument = 0; instrument < overtones.size(); ++instrument) {
        // The first strength belongs to the second harmonic, since the fundamental is added
        // separately in play. Point 600 of that harmonic is point 1200 % 1024 = 176 of the sine.
        std::size_t harmonic = 1;
        for (const float strength : music.instruments[instrument].overtones) {
            ++harmonic;
            for (std::size_t i = 0; i <= period; ++i)
                overtones[instrument][i] += strength * fundamental[i * harmonic % period];
        }
    }
}

void Synth::render(std::span<Frame> frames, float gainFrom, float gainTo) {
    const float glide = (gainTo - gainFrom) / static_cast<float>(frames.size());
    float gain = gainFrom;
    for (Frame& frame : frames) {
        if (blockPosition == blockSize)
            renderBlock();
        for (std::size_t side = 0; side < 2; ++side)
            frame[side] = static_cast<std::int16_t>(32767 * std::clamp(block[blockPosition][side] * gain, -1.0f, 1.0f));
        ++blockPosition;
        // The last frame is one step short of gainTo, so a next call that starts from there
        // carries on evenly.
        gain += glide;
    }
}

bool Synth::isOver() const {
    return !loops && nextNote == music.notes.size() &&
           std::none_of(voices.begin(), voices.end(), [](const Voice& voice) { return voice.note; });
}

void Synth::renderBlock() {
    // Voices and echo add to the block, so it must start from zero. The room is worked out even
    // when no voice is busy, which lets the echo die away.
    block = {};
    blockPosition = 0;
    startDueNotes();
    for (Voice& voice : voices)
        if (voice.note)
            play(voice);
    addRoom();
    time += double{blockSize} / sampleRate;
}

void Synth::startDueNotes() {
    if (loops && time >= music.length) {
        // Subtracting keeps the part of a block by which the end was overshot, so the loop doesn't
        // drift. Voices are left alone and ring on.
        time -= music.length;
        nextNote = 0;
    }
    for (; nextNote < music.notes.size() && music.notes[nextNote].start <= time; ++nextNote) {
        // Free voices go first, then the quietest. A voice that was given out in this same block
        // still has level 0, and ranks as 2 so that the other notes of a chord don't take it.
        const auto prominence = [](const Voice& voice) { return !voice.note ? -1 : voice.age == 0 ? 2 : voice.level; };
        Voice& quietest = *std::min_element(voices.begin(), voices.end(), [&](const Voice& a, const Voice& b) {
            return prominence(a) < prominence(b);
        });
        quietest = {.note = &music.notes[nextNote]};
    }
}

void Synth::play(Voice& voice) {
    const SheetMusic::Note& note = *voice.note;
    const SheetMusic::Instrument& instrument = music.instruments[note.instrument];
    const Wave& upper = overtones[note.instrument];

    voice.age += double{blockSize} / sampleRate;
    const float endLevel = levelAt(instrument, voice.age, note.length);
    // The slope starts from the level actually reached, so rounding errors don't pile up from
    // block to block.
    const float slope = (endLevel - voice.level) / blockSize;
    const auto brightness = static_cast<float>(std::exp(-voice.age / instrument.mellowing));
    // The phase counts a period as 2^32 and wraps by itself. At 11025 Hz a step is 2^30, a quarter
    // of a period; its top ten bits give table index 256, and the other 22 bits the fraction
    // between two points.
    const auto step = static_cast<std::uint32_t>(note.frequency / sampleRate * 0x1p32);

    constexpr int fractionBits = 32 - tableBits;
    for (auto& [left, right] : block) {
        const std::uint32_t index = voice.phase >> fractionBits;
        const float fraction = static_cast<float>(voice.phase - (index << fractionBits)) / (1 << fractionBits);
        const float here = fundamental[index] + brightness * upper[index];
        const float next = fundamental[index + 1] + brightness * upper[index + 1];
        const float sample = voice.level * (here + fraction * (next - here));
        left += sample * (1 - instrument.pan);
        right += sample * (1 + instrument.pan);
        voice.phase += step;
        voice.level += slope;
    }
    // During the attack a level near zero means that the note is only beginning, so the voice
    // can't be freed yet.
    if (voice.age > instrument.attack && endLevel < inaudible)
        voice.note = nullptr;
}

void Synth::addRoom() {
    // Each side's echo comes back on the other, a little duller each time.
    constexpr float dulling = 0.25f;
    for (auto& frame : block) {
        // Both sides are read before either is written, so each gets the other's echo of the same
        // frame. The slot read here is the oldest, and is overwritten below.
        for (std::size_t side = 0; side < 2; ++side)
            dulledEchoes[side] += dulling * (echoes[side][echoPositions[side]] - dulledEchoes[side]);
        for (std::size_t side = 0; side < 2; ++side) {
            frame[side] += music.room * dulledEchoes[1 - side];
            // The stored frame already contains the echo, so it comes round again and again, and
            // fades only if the room's factor is below 1.
            echoes[side][echoPositions[side]] = frame[side];
            if (++echoPositions[side] == echoes[side].size())
                echoPositions[side] = 0;
        }
    }
}

} // namespace platform
