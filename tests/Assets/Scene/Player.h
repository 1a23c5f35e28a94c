#pragma once

#include "platform/system/Sqlite.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/ScratchFolder.h"
#include "tools/playtest/Playtest.h"

namespace fakes {

/// Plays the whole game through playtest, on a save of its own.
struct Player : testing::Test {
    /// Stops a running game as a kill would, and starts another with the given changes to its save.
    void start(const std::map<std::string, double>& edits = {}) {
        game.reset();
        if (!edits.empty()) {
            DataFolder folder(scratch.path);
            SqlitePreferences store(folder, log);
            for (const auto& [key, value] : edits)
                store.setFloat(key, static_cast<float>(value));
            ASSERT_TRUE(store.flush());
        }
        game.emplace(tools::Playtest::Setup{scratch.path, now, size, "C"}, log);
    }

    /// Starts, and waits for the first advertisements to load.
    void startAndWait(const std::map<std::string, double>& edits = {}) {
        start(edits);
        game->frames(70);
    }

    void tap(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game->tap(name);
            game->frames(1);
        }
    }

    /// Turns that many pages, to the right or to the left, and waits for them to come to rest.
    void turn(int pages) {
        tap(pages > 0 ? "OnRightArrowClick" : "OnLeftArrowClick", std::abs(pages));
        game->frames(35);
    }

    std::string text(std::string_view name) { return game->object(name).find<Label>()->text(); }
    bool visible(std::string_view name) { return game->object(name).isVisible(); }
    bool interactable(std::string_view name) { return game->object(name).find<Control>()->interactable; }

    ScratchFolder scratch;
    RecordingLog log;
    DateTime now{std::chrono::seconds(1'800'000'000)};
    SDL_Point size{screenWidth, screenHeight};
    std::optional<tools::Playtest> game;
};

} // namespace fakes
