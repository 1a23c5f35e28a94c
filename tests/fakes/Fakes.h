/*
 * Replaces the platform's services with in-memory ones and hands them to a scene through `Stage`.
 * The fakes record what they are asked for in public fields, and flags such as `failing` let a
 * test choose the outcome. `Stage::frames` starts the scene on first use and then runs it by a
 * given time step, so what startup reads must be set before that. The `take()` methods return the
 * recorded lines and clear them, which lets a test check one phase at a time.
 */
#pragma once

#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

#include <charconv>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fakes {

using namespace platform;
using Lines = std::vector<std::string>;

/// Information is kept as it is, other lines behind "warning: " or "error: ".
struct RecordingLog : Log {
    void write(LogLevel level, std::string_view line) override {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        lines.push_back(prefix + std::string(line));
    }

    /// The lines since the last call.
    Lines take() { return std::exchange(lines, {}); }

    Lines lines;
};

// `values` is the live set that the scene works on, and `durable` is the copy made by the last
// successful commit. A refused commit leaves both `durable` and `flushes` as they were.
struct MemoryPreferences : Preferences {
    bool commit(const Changes&) override {
        if (failing)
            return false;
        ++flushes;
        // The whole set is copied and the list of changes ignored, so a key removed from `values`
        // disappears from `durable` too.
        durable = values;
        return true;
    }

    using Preferences::values;
    Values durable;
    int flushes = 0;
    bool failing = false;
};

// Time stands still here, however many frames run, until a test assigns `time`.
struct FixedClock : Clock {
    DateTime now() const override { return time; }

    DateTime time{std::chrono::seconds(1'000'000)};
};

/// Invariant numbers, and a moment as its count of seconds.
struct PlainCulture : Culture {
    using Culture::Culture;

    std::string dateTimeText(DateTime moment) const override {
        // Flooring goes to the earlier second even before the epoch: half a second before it
        // becomes -1, not 0.
        return std::to_string(std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
    }

    std::optional<DateTime> parseDateTime(std::string_view text) const override {
        std::int64_t count = 0;
        // Only the leading number has to parse: "5x" gives 5 seconds, while empty text, other text
        // or a number too big for 64 bits gives no value.
        if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc())
            return std::nullopt;
        return DateTime(std::chrono::seconds(count));
    }
};

struct FakeAudio : Audio {
    void playEffect(std::string_view) override { ++clicks; }
    // Keeps a copy of the levels at this moment, so a test can tell whether the faders were set
    // before the music began or only afterwards.
    void playMusic(std::string_view) override { levelsWhenMusicBegan = levels; }
    void setLevel(std::string_view fader, float decibels) override { levels[std::string(fader)] = decibels; }

    int clicks = 0;
    std::map<std::string, float> levels, levelsWhenMusicBegan;
};

struct FakeScreen : Screen {
    bool capture(const std::string& fileName, int superSize) override {
        // The request is recorded before the outcome is decided, so a failed capture shows up in
        // `captures` as well.
        captures.push_back(fileName + " x" + std::to_string(superSize));
        return !failing;
    }

    Lines captures;
    bool failing = false;
};

/// Notes the requests and reports nothing; a test makes the reports itself.
struct FakeAds : Ads {
    bool isInitialized() const override { return initialized; }
    bool isSupported() const override { return supported; }
    void initialize(const std::string& gameId, bool testMode, AdInitializationListener&) override {
        requests.push_back("initialize " + gameId + (testMode ? " test" : ""));
        // The state changes as soon as the request is made, although the listener has not been
        // told anything.
        initialized = true;
    }
    void load(const std::string& unitId, AdLoadListener&) override { requests.push_back("load " + unitId); }
    void show(const std::string& unitId, AdShowListener&) override { requests.push_back("show " + unitId); }
    void setBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void loadBanner(const std::string& unitId, BannerLoadCallbacks callbacks) override {
        // Banners are noted with the same words as other advertisements, so only the unit id tells
        // them apart in `requests`.
        requests.push_back("load " + unitId);
        // The callbacks are kept for the test to call; a second request replaces those of the
        // first.
        bannerLoad = std::move(callbacks);
    }
    void showBanner(const std::string& unitId, BannerShowCallbacks callbacks) override {
        requests.push_back("show " + unitId);
        bannerShow = std::move(callbacks);
    }
    void hideBanner(bool destroy) override { requests.emplace_back(destroy ? "destroy banner" : "hide banner"); }

    /// The requests since the last call.
    Lines take() { return std::exchange(requests, {}); }

    bool initialized = false;
    bool supported = true;
    Lines requests;
    // Stays empty until a position is set, which tells "not set" from a real position.
    std::optional<BannerPosition> bannerPosition;
    BannerLoadCallbacks bannerLoad;
    BannerShowCallbacks bannerShow;
};

struct FakeApplication : Application {
    DevicePlatform devicePlatform() const override { return device; }
    void openUrl(const std::string& url) override { opened.push_back(url); }

    DevicePlatform device = DevicePlatform::Desktop;
    Lines opened;
};

/// An empty scene on fake services. It starts with the first frame.
struct Stage {
    // Stops the scene while the fakes still exist, so that destroy steps can log. A test may have
    // stopped it already, so `stop` has to bear a second call.
    ~Stage() { scene.stop(); }

    void frames(int count, float seconds = 1.0f / 60) {
        // The start is put off until here so that a test can first add objects and fill the store.
        // A count of 0 starts the scene without running a frame.
        if (scene.frameCount() == 0)
            scene.start({log, store, clock, culture, audio, screen, ads, application});
        for (int i = 0; i < count; ++i)
            scene.runFrame(seconds);
    }

    Object& object(std::string_view name) const {
        Object* found = scene.findObject(name);
        // Turns a missing object into an exception that carries its name, so a misspelt name fails
        // the test with a readable message instead of a null access.
        return found ? *found : throw std::logic_error("no object " + std::string(name));
    }

    RecordingLog log;
    MemoryPreferences store;
    FixedClock clock;
    PlainCulture culture;
    FakeAudio audio;
    FakeScreen screen;
    FakeAds ads;
    FakeApplication application;
    // Declared after the services it is started with, and so destroyed before them.
    Scene scene{7};
};

} // namespace fakes
