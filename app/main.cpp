#include "Assets/Scene/GameScene.h"
#include "Assets/Scene/Tuning.h"
#include "app/FrameLoop.h"
#include "app/Options.h"
#include "platform/ads/LocalAds.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SnapshotScreen.h"
#include "platform/sdl/Speakers.h"
#include "platform/system/SqlitePreferences.h"
#include "platform/system/StandardErrorLog.h"
#include "platform/system/SystemClock.h"
#include "platform/system/SystemCulture.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

using namespace platform;

/// A standard stream that was left closed would give its number to the display's connection, and the log with it.
void fillClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(stream, F_GETFD) < 0)
            open("/dev/null", O_RDWR); // takes the lowest free number
}

void prepareSignals() {
    // SDL turns these two into a request to quit, but only if it finds them untouched by whoever started us.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Closing the terminal is such a request too, unless we were started to outlive it.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN)
        std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // A log that nobody reads, or a limit on file size, is a failed write and no reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// The one place where the services are chosen.
void play(const app::Options& options) {
    StandardErrorLog log;
    SystemClock clock;
    SystemCulture culture;

    // Whatever else can stop the start comes before the save is opened.
    Scene scene(std::random_device{}());
    LocalAds ads(game::buildGameScene(scene, culture), game::tuning::rewardedAdUnit,
                 {game::bakeryAdPicture, game::courierAdPicture});
    const AssetFolder assets;
    assets.checkCompleteFor(scene);
    Scores scores = readScores(scene, assets);
    Window window(assets, game::title, game::windowIcon);

    DataFolder folder(options.dataDir ? *options.dataDir : DataFolder::defaultPath("coinshire"));
    SqlitePreferences preferences(folder, log);
    Speakers speakers(std::move(scores), log);
    SnapshotScreen screen(scene, assets, folder.path(), log, [&] { return window.sizeInPixels(); });
    SdlApplication application(log);

    const SceneRun run(scene, {log, preferences, clock, culture, speakers, screen, ads, application});
    const auto quit = [&] {
        scene.quit();
        if (preferences.lastFlushFailed())
            throw std::runtime_error("The progress was not saved.");
    };
    window.show();
    try {
        app::runFrames(scene, window);
    } catch (const std::exception& error) {
        log.error(error.what());
        quit(); // trouble with the display is no reason to lose progress
        throw;
    }
    quit();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto options = app::Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(app::Options::usage, stdout);
        } else if (options.version) {
            std::printf("%s %s\n", game::title, COINSHIRE_VERSION);
        } else {
            fillClosedStreams();
            prepareSignals();
            play(options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "coinshire: %s\n", error.what());
        return 1;
    }
}
