/*
 * Posts presses, moves and releases and checks which controls answer. The listeners and the drag
 * handler write a line to the log, so the lines that play() returns show both what happened and in
 * what order. Events wait until a frame runs, and play() posts its events together and then runs
 * one. Fingers are told apart by the number at the end of an event.
 */
#include "platform/ui/Pointers.h"

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/fakes/Fakes.h"

namespace {

using namespace fakes;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEvent::Kind;

struct PointersTest : testing::Test, Stage, DragHandler {
    PointersTest() {
        // The panel behind the buttons takes the drags, including those that start on a button.
        field.add<Panel>().dragHandler = this;
        cover.add<Panel>();
        cover.setActive(false);
        slider.onValueChanged.add([this](float value) { log.info("slider " + culture.general(value)); });
    }

    Button& addButton(const std::string& name, Rect rect) {
        auto& button = field.addChild(name, rect).add<Button>();
        // Bound as the scene's own listener, so removeAdded() leaves it in place.
        button.onClick.bindInScene([this, name] { log.info(name); });
        return button;
    }

    void onDrag(const Drag&) override {}
    void onEndDrag(const Drag& drag) override {
        log.info("drag " + culture.general(drag.position.x - drag.pressPosition.x));
    }

    /// What comes of those events, all in one frame.
    Lines play(std::initializer_list<PointerEvent> events) {
        for (const PointerEvent& event : events)
            pointers.post(event);
        frames(1);
        return log.take();
    }
    Lines tap(Vec2 point) { return play({{Press, point}, {Release, point}}); }

    Object& field = scene.root().addChild("field", screenRect);
    // The first two buttons overlap from x = 50 to 100, where the later one lies on top.
    Button& lower = addButton("lower", {0, 0, 100, 100});
    Button& upper = addButton("upper", {50, 0, 100, 100});
    Button& offScreen = addButton("offScreen", {450, 0, 100, 100});
    Slider& slider = field.addChild("slider", {0, 200, 200, 50}).add<Slider>();
    Object& cover = scene.root().addChild("cover", screenRect);
    Pointers pointers{scene};
};

TEST_F(PointersTest, TheTopmostVisibleControlTakesTheTap) {
    EXPECT_THAT(tap({75, 50}), ElementsAre("upper"));
    // A button that isn't interactable still covers the one below, so the tap is lost. Only when
    // it is inactive does the tap get through.
    upper.interactable = false;
    EXPECT_THAT(tap({75, 50}), IsEmpty());
    upper.object().setActive(false);
    EXPECT_THAT(tap({75, 50}), ElementsAre("lower"));
    EXPECT_THAT(tap({475, 50}), IsEmpty());
}

TEST_F(PointersTest, APanelBlocksTapsAndDragsAndAPressThatItInterrupts) {
    play({{Press, {25, 50}}});
    cover.setActive(true);
    EXPECT_THAT(play({{Release, {25, 50}}}), IsEmpty());
    EXPECT_THAT(tap({25, 50}), IsEmpty());
    // The cover has no drag handler, and the drag isn't passed on to the field behind it.
    EXPECT_THAT(play({{Press, {25, 50}}, {Release, {300, 50}}}), IsEmpty());
}

TEST_F(PointersTest, ADragCancelsTheTapButASlipDoesNot) {
    // The finger slips by 5 and 3 units, which is little enough to remain a tap.
    EXPECT_THAT(play({{Press, {20, 50}}, {Release, {25, 53}}}), ElementsAre("lower"));
    frames(10);
    play({{Press, {20, 50}}});
    EXPECT_TRUE(lower.looksPressed());
    play({{Move, {200, 50}}});
    EXPECT_FALSE(lower.looksPressed());
    // The finger is back on the button, but the drag has already cancelled the tap. The distance
    // is 22 - 20 = 2.
    EXPECT_THAT(play({{Release, {22, 50}}}), ElementsAre("drag 2"));
}

TEST_F(PointersTest, ASliderKeepsItsDragAndReportsOnceAFrame) {
    // Two moves in one frame give one report, of the last value: 100 of 200 units is 0.5. The
    // slider follows although y = 600 is far outside it.
    EXPECT_THAT(play({{Press, {20, 220}}, {Move, {60, 220}}, {Move, {100, 600}}}), ElementsAre("slider 0.5"));
    // The same x gives the same value, so nothing is reported.
    EXPECT_THAT(play({{Move, {100, 220}}}), IsEmpty());
    // Past the right end the value stops at 1.
    EXPECT_THAT(play({{Release, {440, 220}}}), ElementsAre("slider 1"));
}

TEST_F(PointersTest, FingersTapIndependentlyButOnlyOneDrags) {
    // The lines follow the order of the releases, and two fingers may tap the same button.
    EXPECT_THAT(play({{Press, {25, 50}, 1},
                      {Press, {125, 50}, 2},
                      {Press, {25, 50}, 3},
                      {Release, {125, 50}, 2},
                      {Release, {25, 50}, 1},
                      {Release, {25, 50}, 3}}),
                ElementsAre("upper", "lower", "lower"));
    // Finger 1 moves first and owns the drag, so the 200 units of finger 2 leave no line.
    EXPECT_THAT(play({{Press, {25, 500}, 1},
                      {Press, {25, 600}, 2},
                      {Move, {125, 500}, 1},
                      {Move, {225, 600}, 2},
                      {Release, {225, 600}, 2},
                      {Release, {125, 500}, 1}}),
                ElementsAre("drag 100"));
}

TEST_F(PointersTest, CancellingEndsDragsAndTapsNothing) {
    play({{Press, {25, 50}, 1}, {Press, {25, 500}, 2}, {Move, {75, 500}, 2}});
    pointers.postCancel();
    // The cancelled drag ends at its last position, 75 - 25 = 50, and the later release of finger
    // 1 finds no press to complete.
    EXPECT_THAT(play({{Release, {25, 50}, 1}}), ElementsAre("drag 50"));
}

TEST_F(PointersTest, AListenerMayChangeTheListenersAndTheScenesOwnStay) {
    // The listener removes itself while it runs and then still uses what it captured, so its
    // closure must live until the call returns. The one it adds waits for the next tap.
    lower.onClick.add([&] {
        lower.onClick.removeAdded();
        lower.onClick.add([&] { log.info("new"); });
        log.info("old");
    });
    EXPECT_THAT(tap({25, 50}), ElementsAre("lower", "old"));
    EXPECT_THAT(tap({25, 50}), ElementsAre("lower", "new"));
}

} // namespace
