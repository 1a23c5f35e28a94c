/*
 * Follows sound from the written score to the device: `SheetMusic` parses the notes, `Synth` turns
 * them into samples and `Speakers` plays them through the faders. The music and click that the
 * game plays are rendered directly to check the loop and the loudness. For the faders, SDL's disk
 * driver writes the output to a scratch file whose loudest sample is then measured. Each
 * `Speakers` test sets the audio driver before it creates one, because the environment carries
 * over between tests.
 */
#include "platform/sdl/Speakers.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/ScratchFolder.h"

#include <thread>

namespace {

using namespace fakes;
using testing::ElementsAre;
using testing::StartsWith;

SheetMusic scoreOf(const char* clip) {
    std::ifstream text(AssetFolder().score(clip));
    return SheetMusic::read(text, clip);
}

int peakOf(std::span<const Synth::Frame> frames) {
    int peak = 0;
    // Absolute values of both channels count, so a swing below zero weighs as much as one above;
    // no frames give 0.
    for (const auto& [left, right] : frames)
        peak = std::max({peak, std::abs(left), std::abs(right)});
    return peak;
}

TEST(SheetMusic, ReadsPitchesAndLengthsAndNamesTheLineOfAMistake) {
    // At tempo 120 a beat lasts 0.5 seconds. A4 takes half a beat and the rest keeps that length,
    // so C#5 starts after one beat, at 0.5 seconds. Its own beat brings the length to 1 second,
    // and the two beats fill the bar.
    std::istringstream good("tempo 120 bar 2\ninstrument level 0.5\nA4:0.5 - C#5:1 | # end");
    const SheetMusic sheet = SheetMusic::read(good, "tune");
    ASSERT_EQ(sheet.notes.size(), 2U);
    EXPECT_NEAR(sheet.notes[1].frequency, 554.365, 0.001);
    EXPECT_EQ(sheet.notes[1].start, 0.5);
    EXPECT_EQ(sheet.length, 1);

    // Each mistake stands on the second line; the leading line breaks are there to push the last
    // two down to it.
    for (const char* text : {"instrument\nH4", "instrument\nA4:3 |", "instrument\nA4:0", "\nA4", "\ninstrument loud"}) {
        std::istringstream bad(text);
        EXPECT_THAT([&] { SheetMusic::read(bad, "tune"); },
                    testing::ThrowsMessage<std::runtime_error>(StartsWith("tune, line 2: ")));
    }
}

TEST(Synth, TheMusicLoopsWithoutASeamAndLeavesRoomForTheClicks) {
    const SheetMusic music = scoreOf("music");
    ASSERT_GE(music.length, 30);
    const auto seam = static_cast<std::size_t>(music.length * Synth::sampleRate);
    // One second longer than the tune, so that the start of the repeat is rendered as well.
    std::vector<Synth::Frame> tune(seam + Synth::sampleRate);
    Synth(music, true).render(tune, 1, 1);

    // Finds the largest jump between neighbouring samples of the left channel. It reads one frame
    // past the last index, so `to` must be less than the size.
    const auto steepest = [&](std::size_t from, std::size_t to) {
        int step = 0;
        for (std::size_t i = from; i < to; ++i)
            step = std::max(step, std::abs(tune[i + 1][0] - tune[i][0]));
        return step;
    };
    // A click at the seam would show as a jump steeper than those inside the tune itself.
    EXPECT_LE(steepest(seam - 200, seam + 200), steepest(0, seam - 200));
    EXPECT_GT(peakOf(std::span(tune).subspan(seam - 500, 500)), 300) << "no gap before the seam";
    EXPECT_GT(peakOf(std::span(tune).last(5000)), 1000) << "it goes on after the seam";

    std::vector<Synth::Frame> click(Synth::sampleRate / 5);
    Synth(scoreOf("click"), false).render(click, 1, 1);
    // The loudest moment of the music and two clicks at once must together fit into a signed
    // 16-bit sample.
    EXPECT_LT(peakOf(tune) + 2 * peakOf(click), 32767);
    EXPECT_LT(peakOf(std::span(click).last(click.size() / 2)), peakOf(click) / 100)
        << "it is over in a tenth of a second";
}

/// The loudest sample that the device is sent in the first fifth of a second.
int peakHeard(float master, float music, float sfx) {
    const ScratchFolder scratch;
    // The driver and file name are read when the audio opens, so both must be set before
    // `Speakers` is made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (scratch.path / "out").c_str(), 1);
    constexpr std::size_t bytes = Synth::sampleRate / 5 * sizeof(Synth::Frame);
    RecordingLog log;
    {
        Speakers speakers({{"music", scoreOf("music")}, {"click", scoreOf("click")}}, log);
        speakers.setLevel(fader::master, master);
        speakers.setLevel(fader::music, music);
        speakers.setLevel(fader::sfx, sfx);
        speakers.playMusic("music");
        speakers.playEffect("click");
        // Waits for a fifth of a second of output beyond what was written before the loop. A
        // logged line ends the wait too, because without a working device the file might not grow.
        for (const std::size_t before = scratch.read("out").size();
             log.lines.empty() && scratch.read("out").size() < before + bytes;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Read after the block has destroyed `Speakers`, so the device has finished writing, while the
    // folder still exists.
    const std::string heard = scratch.read("out");
    return peakOf({reinterpret_cast<const Synth::Frame*>(heard.data()), heard.size() / sizeof(Synth::Frame)});
}

TEST(Speakers, EachFaderGovernsTheOutputFromTheFirstSample) {
    // The peak covers the file from its start, so a fader that took effect late would leave a
    // sample above 0. At -80 decibels the output has to be exactly silent.
    EXPECT_EQ(peakHeard(0, -80, -80), 0);
    EXPECT_EQ(peakHeard(-80, 0, 0), 0);
    EXPECT_GT(peakHeard(0, 0, -80), 3000);
    const int click = peakHeard(0, -80, 0);
    EXPECT_GT(click, 3000);
    // A level of -6.02 decibels is a factor of 10 to the power (-6.02 / 20), or 0.5, so the click
    // has to come out half as loud.
    EXPECT_NEAR(peakHeard(-6.02f, -80, 0), click / 2.0, 50);
}

TEST(Speakers, WithoutADeviceWarnOnceAndPlayOn) {
    // SDL has no driver of this name, so no device opens. Creating the speakers and the three
    // calls together may log just one warning.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    RecordingLog log;
    Speakers speakers({}, log);
    speakers.setLevel(fader::sfx, 0);
    speakers.playMusic("music");
    speakers.playEffect("click");
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("warning: ")));
}

} // namespace
