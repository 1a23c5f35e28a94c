#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace platform {

/// A sound in source form: instruments, and the notes that each of them plays. Times are in seconds.
/// Assets/Audio/README.md describes the text.
struct SheetMusic {
    struct Instrument {
        float level = 0.1f;
        float pan = 0;                ///< -1 is left, 1 right
        float attack = 0.005f;        ///< to full level
        float decay = 1;              ///< to a third of it, while the note is held
        float release = 0.1f;         ///< the same after its end
        float mellowing = 1;          ///< the same for the overtones, on top of the rest
        std::vector<float> overtones; ///< the second harmonic and up, against a fundamental of 1
    };

    struct Note {
        std::size_t instrument;
        double start;
        double length;
        double frequency;
    };

    /// Throws, with the name and the line, at the first thing that it doesn't understand.
    static SheetMusic read(std::istream& text, const std::string& name);

    std::vector<Instrument> instruments;
    std::vector<Note> notes; ///< by their start
    double length = 0;
    float room = 0; ///< how much comes back as a soft echo
};

} // namespace platform
