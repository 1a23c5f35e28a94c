/*
 * Pins down the order in which a scene runs its steps, and how routines, delayed calls and failed
 * steps fit into it. `Probe` logs each step under its object's name, so the log read from top to
 * bottom is the order itself. Its `whenCreated` hook lets a test act from inside the create step
 * and has to be set before the first frame.
 */
#include "tests/fakes/Fakes.h"

namespace {

using namespace fakes;
using testing::ElementsAre;

/// Logs its steps, and lets a test use what a component can.
struct Probe : Component {
    using Component::callAfter;
    using Component::require;
    using Component::startRoutine;

    void note(const std::string& what) { log().info(object().name() + " " + what); }
    void onWake() override { note("wake"); }
    void onCreate() override {
        // Logged before the hook runs, so whatever the hook logs or breaks comes after "create".
        note("create");
        if (whenCreated)
            whenCreated();
    }
    void onFrame() override { note(scene().keyWentDown(Key::S) ? "frame S" : "frame"); }
    void onQuit() override { note("quit"); }
    void onDestroy() override { note("destroy"); }

    // The name is taken by value because the routine goes on in a later frame, when a reference to
    // the caller's temporary would dangle.
    Routine waitAFrame(std::string name) {
        note(name + " begins");
        co_await nextFrame();
        note(name + " ends");
    }

    std::function<void()> whenCreated;
};

struct SceneTest : testing::Test, Stage {
    Probe& a = scene.root().addChild("a").add<Probe>();
};

TEST_F(SceneTest, RunsTheStepsInOrderEvenOnInactiveObjects) {
    // The inactive object still appears in each step of the expected log.
    scene.root().addChild("b").add<Probe>().object().setActive(false);
    // The routine runs up to its first wait at once, so "a routine begins" comes before "b
    // create"; the rest follows after the frame steps of the next frame.
    a.whenCreated = [&] { a.startRoutine(a.waitAFrame("routine")); };
    scene.post([&] {
        a.note("event");
        // An event posted while events are being handled waits for the next frame, so it comes
        // after "b frame S".
        scene.post([&] { a.note("later event"); });
    });
    scene.postKeyDown(Key::S);
    frames(2);
    scene.quit();
    // The second call must add nothing: the log holds one quit line for each object.
    scene.quit();
    scene.stop();
    EXPECT_THAT(log.lines, ElementsAre("a wake", "b wake", "a create", "a routine begins", "b create", "a event",
                                       "a frame S", "b frame S", "a later event", "a frame", "b frame",
                                       "a routine ends", "a quit", "b quit", "a destroy", "b destroy"));
}

TEST_F(SceneTest, QuittingBeforeAnythingIsLoadedRunsNoQuitStep) {
    // Starting without a frame wakes the objects but doesn't create them, and a quit at that point
    // skips the quit step.
    frames(0);
    scene.quit();
    EXPECT_THAT(log.lines, ElementsAre("a wake"));
}

TEST_F(SceneTest, DelayedCallsComeOnTimeAndMayStartMore) {
    std::vector<double> times;
    std::function<void()> call = [&] {
        times.push_back(scene.timeSinceStart());
        // Enough to move any container that the scheduler might be walking.
        for (int i = 0; i < 100; ++i)
            a.callAfter(1000, [] { FAIL(); });
        // A delay of 0 given from inside a delayed call runs in the next frame, not in the same
        // one; otherwise this would go round for ever.
        a.callAfter(0, call);
    };
    a.whenCreated = [&] { a.callAfter(1, call); };
    frames(6, 0.25f);
    EXPECT_THAT(times, ElementsAre(1, 1.25, 1.5));
}

TEST_F(SceneTest, AMissingReferenceIsNamedAndEndsOnlyItsOwnStepOrRoutine) {
    a.whenCreated = [&] {
        // Registered before the step fails, so it also shows that a failed step doesn't cancel the
        // calls it has already made.
        a.callAfter(0, [&] { a.require<Object>(nullptr, "later"); });
        a.require<Object>(nullptr, "target");
    };
    frames(2);
    EXPECT_THAT(log.lines, ElementsAre("a wake", "a create", "error: The reference 'target' is not set on 'a'.",
                                       "a frame", "error: The reference 'later' is not set on 'a'.", "a frame"));
}

// Objects are looked up by name across the scene, so a second "a" is refused even under a
// different parent.
TEST_F(SceneTest, NamesAreUnique) { EXPECT_THROW(a.object().addChild("a"), std::logic_error); }

TEST_F(SceneTest, RandomRangeFillsItsBoundsAndStaysInside) {
    float lowest = 0;
    float highest = 0;
    // For evenly spread values, the chance that 2000 draws all miss the lowest hundredth of the
    // range is 0.99 to the power 2000, about 2 in a billion.
    for (int i = 0; i < 2000; ++i) {
        const float value = scene.randomRange(-5, 5);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_TRUE(lowest >= -5 && lowest < -4.9f && highest <= 5 && highest > 4.9f);
    EXPECT_EQ(scene.randomRange(3, 3), 3);
}

} // namespace
