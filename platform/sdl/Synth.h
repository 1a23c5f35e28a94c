#pragma once

#include "platform/sdl/SheetMusic.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Plays sheet music a few samples at a time, so that a tune costs neither memory nor time at start. When it loops,
/// the last notes ring on into the first, and there is no seam. Rendering allocates nothing.
class Synth {
public:
    static constexpr int sampleRate = 44100;

    /// A left and a right sample.
    using Frame = std::array<std::int16_t, 2>;

    Synth(SheetMusic sheet, bool loops);

    /// The gain glides from its first value to its second, so that a change of volume doesn't crackle.
    void render(std::span<Frame> frames, float gainFrom, float gainTo);
    /// Every note has been played and has died away.
    bool isOver() const;

private:
    static constexpr int tableBits = 10;
    static constexpr std::size_t blockSize = 32; ///< notes start, and envelopes bend, only between blocks
    using Wave = std::array<float, (1 << tableBits) + 1>;
    using Block = std::array<std::array<float, 2>, blockSize>;

    struct Voice {
        const SheetMusic::Note* note = nullptr; ///< none while the voice is free
        double age = 0;
        std::uint32_t phase = 0;
        float level = 0;
    };

    void renderBlock();
    void startDueNotes();
    void play(Voice& voice);
    void addRoom();

    SheetMusic music;
    bool loops;
    Wave fundamental{};
    std::vector<Wave> overtones; ///< for each instrument
    std::array<Voice, 32> voices{};
    std::size_t nextNote = 0;
    double time = 0;

    Block block{};
    std::size_t blockPosition = blockSize;

    std::array<std::vector<float>, 2> echoes;
    std::array<std::size_t, 2> echoPositions{};
    std::array<float, 2> dulledEchoes{};
};

} // namespace platform
