/*
 * Feeds real SDL events through `Input` into a scene and reads from the log what a button, a key
 * and the quit step made of them. `send()` queues its events, polls once and runs one frame, so a
 * whole gesture can fall within a single frame. The helpers build finger, mouse and other events,
 * with their positions aimed at the button in the corner. SDL's dummy video driver lets the window
 * open without a display.
 */
#include "platform/sdl/Input.h"

#include "platform/scene/EveryFrame.h"
#include "platform/ui/Button.h"
#include "tests/fakes/Fakes.h"

namespace {

using namespace fakes;
using testing::ElementsAre;

struct QuitProbe : Component {
    void onQuit() override { log().info("quit"); }
};

struct InputTest : testing::Test, Stage {
    InputTest() {
        scene.root().addChild("corner", {0, 0, 100, 100}).add<Button>().onClick.add([this] { log.info("tap"); });
        scene.root().add<QuitProbe>();
        scene.root().add<EveryFrame>([this] {
            if (scene.keyWentDown(Key::S))
                log.info("S");
        });
        // The scene has to be running before events arrive, since quitting before anything is
        // created would skip the quit step.
        frames(1);
    }

    Lines send(std::initializer_list<SDL_Event> events) {
        // Each event is copied because the list is read-only and `SDL_PushEvent` takes a non-const
        // pointer.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        input.poll();
        frames(1);
        return log.take();
    }

    static SDL_Event finger(Uint32 type, SDL_TouchID device, SDL_FingerID id) {
        SDL_Event event{};
        // Fingers are placed by fractions of the window, the mouse by pixels; both must land in
        // the 100 by 100 corner.
        event.tfinger = {type, 0, device, id, 0.1f, 0.05f, 0, 0, 1, 0};
        return event;
    }

    static SDL_Event mouse(Uint32 type, Uint32 device) {
        SDL_Event event{};
        event.button = {type, 0, 0, device, SDL_BUTTON_LEFT, 0, 1, 0, 20, 20};
        return event;
    }

    static SDL_Event plain(Uint32 type, SDL_Keycode key = 0, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    // Members are initialized in order, so this sets the driver before `window` opens. The stored
    // result serves only to run the call here.
    int driver = setenv("SDL_VIDEODRIVER", "dummy", 1);
    AssetFolder assets;
    Window window{assets, "test", "window_icon"};
    Input input{window, scene};
};

TEST_F(InputTest, EachFingerAndTheMouseCountOnce) {
    // SDL makes mouse events out of touches and marks them with `SDL_TOUCH_MOUSEID`. Counting them
    // as well would give a third tap for two fingers.
    EXPECT_THAT(
        send({mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 5, 1), finger(SDL_FINGERDOWN, 5, 2),
              mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 5, 1), finger(SDL_FINGERUP, 5, 2)}),
        ElementsAre("tap", "tap"));
    // The reverse case: touches made out of the mouse carry `SDL_MOUSE_TOUCHID`, and only the
    // mouse itself may count.
    EXPECT_THAT(send({finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0), mouse(SDL_MOUSEBUTTONDOWN, 0),
                      finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0), mouse(SDL_MOUSEBUTTONUP, 0)}),
                ElementsAre("tap"));
}

TEST_F(InputTest, APressEndsWhenTheWindowCanNoLongerSeeItsRelease) {
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        SDL_Event away = plain(SDL_WINDOWEVENT);
        away.window.event = change;
        // The release lands on the button as in a normal tap, so only the window event between can
        // prevent one.
        EXPECT_THAT(send({mouse(SDL_MOUSEBUTTONDOWN, 0), away, mouse(SDL_MOUSEBUTTONUP, 0)}), ElementsAre());
    }
}

TEST_F(InputTest, AHeldKeyGoesDownOnce) {
    EXPECT_THAT(send({plain(SDL_KEYDOWN, SDLK_s)}), ElementsAre("S"));
    // The second event is marked as a repeat, which is what a held key sends.
    EXPECT_THAT(send({plain(SDL_KEYDOWN, SDLK_s, 1)}), ElementsAre());
}

TEST_F(InputTest, TheNoticeOfTerminationRunsTheQuitStepBeforeItReturns) {
    SDL_Event notice = plain(SDL_APP_TERMINATING);
    // There is no poll before the check: the quit step has to run inside `SDL_PushEvent`, because
    // a terminated application may not get another frame.
    SDL_PushEvent(&notice);
    EXPECT_THAT(log.take(), ElementsAre("quit"));
    send({});
    EXPECT_TRUE(application.isQuitting());
}

} // namespace
