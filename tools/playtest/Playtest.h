#pragma once

#include "platform/ads/LocalAds.h"
#include "platform/sdl/Snapshot.h"
#include "platform/sdl/SnapshotScreen.h"
#include "platform/system/SqlitePreferences.h"
#include "platform/system/SystemCulture.h"
#include "platform/ui/Pointers.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tools {

/// The real game, with its real store, input dispatch and drawing, but with no window, no sound, a scripted clock
/// and a fixed random seed. Destroying it without quit() stops the game as a kill would.
class Playtest {
public:
    struct Setup {
        std::filesystem::path dataDir;
        platform::DateTime now;
        SDL_Point size{platform::screenWidth, platform::screenHeight}; ///< of shots, in pixels
        const char* locale = "";
    };

    /// No frame has run yet when this returns.
    Playtest(const Setup& setup, platform::Log& log);

    /// The clock moves with the frames. They stop early, with the quit step, when the game asks to quit.
    void frames(int count, float seconds = 1.0f / 60);
    void quit();
    bool hasQuit() const { return application.isQuitting(); }

    // Input is queued for the next frame.
    void pointer(const platform::PointerEvent& event) { pointers.post(event); }
    /// Throws when the object is not visible.
    void tap(std::string_view name);
    void key(platform::Key key) { gameScene.postKeyDown(key); }

    void shot(const std::filesystem::path& file);
    /// Draws what has changed since the last time.
    platform::Snapshot& draw();

    /// Throws when there is no such object.
    platform::Object& object(std::string_view name) const;
    platform::Scene& scene() { return gameScene; }

private:
    struct ScriptedClock : platform::Clock {
        platform::DateTime now() const override { return start + std::chrono::round<platform::TimeSpan>(elapsed); }

        platform::DateTime start;
        std::chrono::duration<double> elapsed{};
    };

    struct Silence : platform::Audio {
        void playEffect(std::string_view) override {}
        void playMusic(std::string_view) override {}
        void setLevel(std::string_view, float) override {}
    };

    struct LoggedApplication : platform::Application {
        explicit LoggedApplication(platform::Log& log) : log(log) {}
        void openUrl(const std::string& url) override { log.info("Opening " + url); }

        platform::Log& log;
    };

    SDL_Point size;
    ScriptedClock clock;
    platform::SystemCulture culture;
    platform::Scene gameScene{1};
    platform::LocalAds ads;
    platform::AssetFolder assets;
    platform::DataFolder folder;
    platform::SqlitePreferences preferences;
    Silence audio;
    platform::SnapshotScreen screen;
    LoggedApplication application;
    platform::Pointers pointers{gameScene};
    std::optional<platform::Snapshot> snapshot;
    platform::SceneRun run;
};

} // namespace tools
