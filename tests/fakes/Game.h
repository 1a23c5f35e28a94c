/*
 * Builds the game's real scene on top of `Stage` and gives tests short ways to its components,
 * buttons and labels. The scene is built during construction but starts with the first frame, so a
 * test can still change saved values and fields in between.
 */
#pragma once

#include "Assets/Scene/Cast.h"
#include "Assets/Scene/GameScene.h"
#include "platform/ui/Button.h"
#include "tests/fakes/Fakes.h"

#include <limits>

namespace fakes {

inline constexpr float largestFloat = std::numeric_limits<float>::max();

/// The game's own scene on fake services.
struct Game : Stage {
    explicit Game(const Preferences::Values& saved = {}) { store.values = saved; }

    template <class T>
    T& the() const {
        // The component must exist in the scene, since the result of `find` is dereferenced
        // unchecked.
        return *scene.find<T>();
    }

    /// Runs until the start-up is over, first advertisements included, and forgets what that logged and asked for.
    void settle() {
        frames(2, 0.5f);
        log.take();
        ads.take();
    }

    Button& button(std::string_view name) const { return *object(name).find<Button>(); }
    void click(std::string_view name) const { button(name).onClick.notify(); }
    std::string text(std::string_view name) const { return object(name).find<Label>()->text(); }
    bool active(std::string_view name) const { return object(name).isActive(); }
    // A hidden toast reads as empty, so an old message cannot pass for a new one.
    std::string toast() const { return object("toast").isVisible() ? text("toast") : ""; }

    // Must stay the first member: its initializer builds the scene in which the references below
    // are looked up.
    Object& adLayer = game::buildGameScene(scene, culture);
    game::Score& score = the<game::Score>();
    game::Stats& stats = the<game::Stats>();
    game::Buildings& buildings = the<game::Buildings>();
    game::Upgrades& upgrades = the<game::Upgrades>();
    game::royalUpgrades& royal = the<game::royalUpgrades>();
};

struct GameTest : testing::Test, Game {};

} // namespace fakes
