/*
 * Parses the text of a sound word by word into instruments and timed notes. Reader carries the
 * tempo, the bar and the position from one line to the next, so words act on what follows them.
 * SheetMusic::read feeds it the lines and then calls finish, which puts the notes of all
 * instruments in order. Errors are thrown without their place, and read adds the name and the
 * line.
 */
#include "platform/sdl/SheetMusic.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

// Zero is refused too, so the tempo can be divided by safely.
float positiveNumber(std::istream& words) {
    float value = 0;
    if (!(words >> value) || value <= 0)
        throw std::runtime_error("a number above 0 is missing");
    return value;
}

/// "A4" is 440 Hz.
double frequencyOf(const std::string& pitch) {
    // A letter's index is its distance from C in semitones, with dots for the black keys; A is at
    // 9.
    constexpr std::string_view semitones = "C.D.EF.G.A.B";
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    const bool wellFormed = (pitch.size() == 2 || sharp) && pitch[0] >= 'A' && pitch[0] <= 'G' && pitch.back() >= '0' &&
                            pitch.back() <= '8';
    if (!wellFormed)
        throw std::runtime_error("'" + pitch + "' is not a note");
    // C5 is 0 - 9 + 12 = 3 semitones above A4, which gives about 523 Hz.
    const int fromA4 = static_cast<int>(semitones.find(pitch[0])) + (sharp ? 1 : 0) - 9 + 12 * (pitch.back() - '4');
    return 440 * std::exp2(fromA4 / 12.0);
}

class Reader {
public:
    void readLine(const std::string& line) {
        std::istringstream words(line);
        // Only a # that begins a word starts a comment, so the one in C#4 is kept.
        for (std::string word; words >> word && word[0] != '#';) {
            if (word == "tempo")
                secondsPerBeat = 60.0 / positiveNumber(words);
            else if (word == "bar")
                beatsPerBar = positiveNumber(words);
            else if (word == "room")
                sheet.room = positiveNumber(words);
            else if (word == "instrument")
                readInstrument(words);
            else if (word == "|")
                checkBar();
            else
                readNote(word);
        }
    }

    SheetMusic finish() {
        if (sheet.notes.empty())
            throw std::runtime_error("there are no notes");
        // Notes were added one instrument after another; a stable sort keeps that order among
        // notes that start together.
        std::stable_sort(sheet.notes.begin(), sheet.notes.end(),
                         [](const auto& a, const auto& b) { return a.start < b.start; });
        return sheet;
    }

private:
    void readInstrument(std::istream& words) {
        using Instrument = SheetMusic::Instrument;
        // Maps each word to the field it sets, so one branch below can read them all.
        const std::map<std::string, float Instrument::*> positives{{"level", &Instrument::level},
                                                                   {"attack", &Instrument::attack},
                                                                   {"decay", &Instrument::decay},
                                                                   {"release", &Instrument::release},
                                                                   {"mellowing", &Instrument::mellowing}};
        Instrument& instrument = sheet.instruments.emplace_back();
        // Each instrument begins at the start of the piece, so they sound together and not in
        // turn.
        beat = 0;
        // Uses up the rest of the line, so the notes have to begin on a line of their own.
        for (std::string word; words >> word;) {
            if (const auto setting = positives.find(word); setting != positives.end())
                instrument.*setting->second = positiveNumber(words);
            else if (word == "left" || word == "right")
                instrument.pan = std::min(positiveNumber(words), 1.0f) * (word == "left" ? -1.0f : 1.0f);
            else if (word == "overtones")
                for (float strength = 0; words >> strength;)
                    instrument.overtones.push_back(strength);
            else
                throw std::runtime_error("an instrument has no '" + word + "'");
        }
    }

    void readNote(const std::string& word) {
        if (sheet.instruments.empty())
            throw std::runtime_error("'" + word + "' comes before any instrument");
        std::istringstream parts(word);
        std::string pitch;
        std::getline(parts, pitch, ':');
        // Without a colon the first getline reaches the end and the last length stays: in "A4:2
        // B4" both notes last 2 beats.
        if (!parts.eof())
            noteBeats = positiveNumber(parts);
        // A "-" is a rest: it adds no note but still moves the time on and counts towards the
        // length.
        if (pitch != "-")
            sheet.notes.push_back(
                {sheet.instruments.size() - 1, beat * secondsPerBeat, noteBeats * secondsPerBeat, frequencyOf(pitch)});
        beat += noteBeats;
        sheet.length = std::max(sheet.length, beat * secondsPerBeat);
    }

    void checkBar() const {
        // The remainder is taken to the nearest multiple, so tiny errors on either side pass. With
        // 4 beats to a bar, 7.9999 is fine, while 7 leaves -1 and throws.
        if (std::abs(std::remainder(beat, beatsPerBar)) > 1e-3)
            throw std::runtime_error("a bar has the wrong number of beats");
    }

    SheetMusic sheet;
    double secondsPerBeat = 1;
    double beatsPerBar = 4;
    double beat = 0;
    double noteBeats = 1;
};

} // namespace

SheetMusic SheetMusic::read(std::istream& text, const std::string& name) {
    Reader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            reader.readLine(line);
        }
        // Also inside the try, so a text without notes is reported with the number of its last
        // line.
        return reader.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(name + ", line " + std::to_string(lineNumber) + ": " + error.what() + ".");
    }
}

} // namespace platform
