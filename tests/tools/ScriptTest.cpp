/*
 * Feeds command scripts to a started game and checks the answers, the save and the error messages.
 * Within a test, run() starts the game anew each time, so what one run finds of an earlier one
 * must have come through the save.
 */
#include "tools/playtest/Script.h"

#include "tests/Assets/Scene/Player.h"

namespace {

using namespace fakes;
using testing::HasSubstr;

struct Script : Player {
    std::string run(const std::string& commands) {
        start();
        std::istringstream script(commands);
        std::ostringstream answers;
        tools::runScript(*game, script, answers);
        return answers.str();
    }
};

TEST_F(Script, PlaysAndDumpsAndSavesOnlyOnQuit) {
    const std::string dump =
        run("tap addScore\nframes 1\npress 400 400\nmove 200 400\nrelease 200 400\nframes 4 0.25\ndump\n");
    EXPECT_THAT(dump, HasSubstr(R"("scoreText": {"visible": true, "rect": [54, 5, 166, 40], "text": "1.0"})"));
    EXPECT_THAT(dump,
                HasSubstr(R"("addScore": {"visible": false, "rect": [-303, 626, 156, 156], "interactable": true})"));
    // The only newline is the last character, so a dump is a single line.
    EXPECT_EQ(dump.find('\n'), dump.size() - 1);

    // The first script ended without quit, so its point isn't saved and these two taps make 2.0.
    // The line after quit is no command and would fail if it were read.
    run("frames 1\ntap addScore\ntap addScore\nframes 1\nquit\nnever read\n");
    run("frames 1\n");
    EXPECT_EQ(text("scoreText"), "2.0");
}

TEST_F(Script, AnErrorNamesItsLine) {
    for (const char* bad : {"jump", "frames", "frames -1", "frames 1 nan", "frames 1x", "key A", "tap nobody",
                            "tap buyBuilding1", "tap save", "press 1", "shot /dev/full"})
        EXPECT_THAT([&] { run("frames 1\n\n" + std::string(bad)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 3: ")))
            << bad;
}

} // namespace
