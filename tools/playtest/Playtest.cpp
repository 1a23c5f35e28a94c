/*
 * Runs the whole game without a window, for scripts and benchmarks. The constructor builds the
 * scene and joins it to its services; after that, time passes only through frames(), and input
 * comes in through pointer events. Controls are found by name, and a wrong name or a hidden target
 * ends in an exception.
 */
#include "tools/playtest/Playtest.h"

#include "Assets/Scene/GameScene.h"
#include "Assets/Scene/Tuning.h"

namespace tools {

using namespace platform;

// The scene is filled by buildGameScene() while the arguments for the ads are worked out, so the
// ads must be initialised before anything that needs a complete scene.
Playtest::Playtest(const Setup& setup, Log& log)
    : size(setup.size), culture(setup.locale),
      ads(game::buildGameScene(gameScene, culture), game::tuning::rewardedAdUnit,
          {game::bakeryAdPicture, game::courierAdPicture}),
      folder(setup.dataDir), preferences(folder, log),
      screen(gameScene, assets, folder.path(), log, [this] { return size; }), application(log),
      run(gameScene, {log, preferences, clock, culture, audio, screen, ads, application}) {
    clock.start = setup.now;
    assets.checkCompleteFor(gameScene);
}

void Playtest::frames(int count, float seconds) {
    for (int i = 0; i < count && !hasQuit(); ++i) {
        // The clock moves by the same amount as the frame, so both measures of time agree.
        clock.elapsed += std::chrono::duration<double>(seconds);
        gameScene.runFrame(seconds);
    }
    // The game may have asked to quit during a frame. The loop then stops early and the scene is
    // told here.
    if (hasQuit())
        gameScene.quit();
}

void Playtest::quit() {
    application.quit();
    gameScene.quit();
}

void Playtest::tap(std::string_view name) {
    const Object& target = object(name);
    if (!target.isVisible())
        throw std::runtime_error("'" + target.name() + "' is not visible");
    // A finger of its own, so that it doesn't cut short a press that a script is holding.
    constexpr std::int64_t finger = 1;
    // Press and release both go to the centre, so a control that covers that point gets the tap
    // instead.
    pointer({PointerEvent::Kind::Press, target.rect().centre(), finger});
    pointer({PointerEvent::Kind::Release, target.rect().centre(), finger});
}

void Playtest::shot(const std::filesystem::path& file) { draw().savePng(file); }

Snapshot& Playtest::draw() {
    // Made at the first drawing and then reused, so the reference returned shows the latest
    // drawing and not a copy of its own.
    if (!snapshot)
        snapshot.emplace(assets, size);
    snapshot->draw(gameScene);
    return *snapshot;
}

Object& Playtest::object(std::string_view name) const {
    if (Object* found = gameScene.findObject(name))
        return *found;
    throw std::runtime_error("there is no object named '" + std::string(name) + "'");
}

} // namespace tools
