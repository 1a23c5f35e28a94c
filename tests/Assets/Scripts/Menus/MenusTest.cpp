/*
 * Tests the interface around the economy: panels, page swiping, tutorial, saving and clearing,
 * volume settings and screenshots. Most tests tap buttons by name in a whole game and then check
 * which objects are active, what was stored and what was logged. The swiper also gets a bare
 * stage, where the number of pages can be varied. Volume and swipe tests depend on when things
 * happen, since stored volumes must be applied before the music begins and a swipe may interrupt a
 * move that is still running.
 */
#include "Assets/Scene/Tuning.h"
#include "Assets/Scripts/Menus/PageSwiper.h"
#include "Assets/Scripts/Menus/settingsVolume.h"
#include "tests/fakes/Game.h"

#include <cmath>

namespace {

using namespace fakes;
using namespace game;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

struct Menus : GameTest {};

TEST_F(Menus, PanelsClickAndTheHudHidesSilently) {
    settle();
    for (const auto& [name, panel] : {std::pair{"Settings", "settingsPanel"},
                                      {"Tutorial", "tutorialPanel"},
                                      {"Ad", "adPanel"},
                                      {"Royal", "royalPanel"}}) {
        click("open" + std::string(name) + "Panel");
        EXPECT_TRUE(active(panel));
        click("close" + std::string(name) + "Panel");
        EXPECT_FALSE(active(panel));
    }
    // Hides first and then shows, so the second pass also proves that everything comes back. The
    // hide button vanishes together with the tabs, and the show button is always in the opposite
    // state, which leaves the player a way back.
    for (const bool shown : {false, true}) {
        click(shown ? "showUIButton" : "hideUIButton");
        for (const char* name :
             {"scoreTab", "upgradesTab", "statsTab", "achievementsTab", "buildingsTab", "royalTab", "hideUIButton"})
            EXPECT_EQ(active(name), shown) << name;
        EXPECT_NE(active("showUIButton"), shown);
    }

    auto& panels = the<openSettings>();
    panels.playClickSound();
    EXPECT_EQ(audio.clicks, 8);
    // A missing sound must end in an error line instead of a use of the null reference.
    panels.clickSound = nullptr;
    panels.playClickSound();
    EXPECT_THAT(log.take(), ElementsAre("error: Click sound reference is not set!openSettings"));
}

TEST(Swiper, TurnsOnePageForASwipeOfTheThresholdAndElseEasesBack) {
    // Pages are 450 units apart. A drag of 90, a fifth of that, turns the page and 89 does not,
    // while 440 still turns only one. Four swipes over four children stop at page 3. In the other
    // direction the limit is page -1, as the case with two swipes of 100 shows.
    const struct {
        int children;
        std::vector<float> swipes;
        int page;
    } cases[]{{4, {-90}, 1},       {4, {-89}, 0},
              {4, {-440}, 1},      {4, {-100, -100, -100, -100}, 3},
              {4, {100, 100}, -1}, {4, {-100, -100, 100}, 1},
              {1, {-100}, 0},      {0, {-100}, 0},
              {0, {100, -100}, 0}};
    for (const auto& each : cases) {
        Stage stage;
        // The height of 7 is there to be preserved: the drags below also move 300 units
        // vertically, which must have no effect.
        Object& pages = stage.scene.root().addChild("pages", {0, 7, 0, 0});
        for (int i = 0; i < each.children; ++i)
            pages.addChild("");
        auto& swiper = pages.add<PageSwiper>();
        // Each swipe begins while the move of the one before is still running.
        for (const float distance : each.swipes) {
            // Five frames are too few to finish a move. The target must therefore be worked out
            // from the page number, because starting from the current position would end between
            // pages.
            stage.frames(5);
            const Drag drag{{200, 100}, {200 + distance, 400}};
            swiper.onDrag(drag);
            swiper.onEndDrag(drag);
        }
        stage.frames(32);
        EXPECT_EQ(pages.position, (Vec3{-450.0f * each.page, 7, 0})) << testing::PrintToString(each.swipes);
    }
}

TEST_F(Menus, PagesFollowTheFingerAndEaseFromTheFirstStep) {
    frames(1, 0.125f);
    auto& swiper = the<PageSwiper>();
    std::vector<float> places;
    swiper.onDrag({{300, 0}, {250, 90}});
    places.push_back(swiper.object().position.x);
    swiper.OnRightArrowClick();
    // The loop header runs the frame after the body, so the first place is recorded right after
    // the click, when the move has already taken a step. From -50 to -450 the distance is 400, and
    // the parts covered are 0.15625, 0.5, 0.84375 and 1. That is 3t² - 2t³ at quarter steps, so
    // the move takes four steps of 0.125 s.
    for (int i = 0; i < 4; ++i, frames(1, 0.125f))
        places.push_back(swiper.object().position.x);
    EXPECT_THAT(places, ElementsAre(-50, -112.5f, -250, -387.5f, -450));
}

TEST_F(Menus, TheTutorialShowsOneSectionAndOnlyTheArrowsThatLeadSomewhere) {
    // Condenses the visible state into a short text, such as "<4>" for section 4 with both arrows.
    // If two sections were active by mistake, both digits would appear and the comparison would
    // fail.
    const auto shown = [&] {
        std::string state = active("backArrow") ? "<" : "";
        for (const char number : std::string("12345"))
            state += active(std::string("section") + number) ? std::string(1, number) : "";
        return state + (active("nextArrow") ? ">" : "");
    };
    settle();
    click("backArrow");
    EXPECT_EQ(shown(), "1>");
    // Four taps lead from section 1 to 5. The fifth must change nothing, yet it is logged like the
    // others, hence five lines below.
    for (int i = 0; i < 5; ++i)
        click("nextArrow");
    EXPECT_EQ(shown(), "<5");
    click("backArrow");
    EXPECT_EQ(shown(), "<4>");
    EXPECT_EQ(log.take(), Lines(5, "Next button clicked"));
}

TEST_F(Menus, ClearingEmptiesTheStoreWhileTheGameGoesOn) {
    // The extra key shows that clearing wipes the whole store, not just the values the game knows.
    store.values = {{"mainScore", 42.0}, {"stranger", 1}};
    settle();
    click("save");
    EXPECT_THAT(log.take(), ElementsAre(StartsWith("Data saved"), "Data has been saved"));
    click("clear");
    EXPECT_THAT(store.durable, IsEmpty());
    EXPECT_THAT(log.take(), ElementsAre("The stored preferences have been deleted"));

    click("openLink");
    click("openForm");
    click("quit");
    EXPECT_THAT(application.opened, ElementsAre(tuning::webPage, tuning::feedbackForm));
    EXPECT_TRUE(application.isQuitting());
    EXPECT_EQ(audio.clicks, 5);
    // Quitting saves once more. The 42 returns to the emptied store because clearing leaves the
    // score in memory untouched.
    scene.quit();
    EXPECT_EQ(store.getFloat("mainScore"), 42);
}

TEST_F(Menus, StoredVolumesReachTheMixerBeforeTheMusicWithoutAWriteOrALine) {
    // A stored 1 means muted and gives -80 dB. The 2 is not exactly 1, so effects stay on at 0 dB.
    // The master value is converted as 20 * log10(0.1) = -20 dB.
    store.values = {{"MusicVolumeKey", 1}, {"SFXVolumeKey", 2}, {"MasterVolumeKey", 0.1}};
    frames(1);
    EXPECT_THAT(audio.levelsWhenMusicBegan,
                ElementsAre(Pair("master", FloatEq(-20)), Pair("music", -80), Pair("sfx", 0)));
    const auto& volume = the<SettingsVolume>();
    EXPECT_TRUE(!volume.musicToggle->isOn && volume.sfxToggle->isOn && volume.masterSlider->value() == 0.1f);
    // The odd 2 must still be there: setting the toggles while loading may not trigger their
    // change handlers and write a tidied value back.
    EXPECT_EQ(store.getInt("SFXVolumeKey"), 2);
    EXPECT_EQ(store.flushes, 0);
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("volume"))));
}

TEST_F(Menus, EachVolumeChangeIsMixedStoredFlushedAndLogged) {
    auto& volume = the<SettingsVolume>();
    // This call comes before the stored settings are loaded and must not be saved. The four
    // flushes counted at the end belong to the four changes after settle().
    volume.SetVolumeMaster(0.5f); // still loading
    settle();
    volume.musicToggle->onValueChanged.notify(false);
    volume.sfxToggle->onValueChanged.notify(true);
    // Zero has no logarithm, so the volume is raised to 0.0001, which gives 20 * log10(0.0001) =
    // -80 dB. NaN must end at the same floor rather than reach the mixer or the store.
    volume.masterSlider->onValueChanged.notify(0);
    volume.SetVolumeMaster(NAN);
    EXPECT_THAT(log.take(), ElementsAre("Music volume set to: Muted", "SFX volume set to: On",
                                        "Master volume set to: 0.0001", "Master volume set to: 0.0001"));
    EXPECT_THAT(audio.levels, ElementsAre(Pair("master", -80), Pair("music", -80), Pair("sfx", 0)));
    EXPECT_EQ(store.getInt("MusicVolumeKey"), 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.getInt("SFXVolumeKey", -1), 0);
    EXPECT_EQ(store.getFloat("MasterVolumeKey"), 0.0001f);
    EXPECT_EQ(store.flushes, 4);
}

TEST_F(Menus, ScreenshotsAreNumberedAndOnlySuccessIsLogged) {
    settle();
    // The second capture fails. It still uses up number 2 and is recorded as an attempt, but no
    // line may claim that it was saved.
    for (const bool failing : {false, true}) {
        screen.failing = failing;
        scene.postKeyDown(Key::Space);
        frames(3);
    }
    EXPECT_THAT(screen.captures, ElementsAre("screenshot_1.png x1", "screenshot_2.png x1"));
    EXPECT_THAT(log.take(), ElementsAre("Screenshot saved to: screenshot_1.png"));
}

} // namespace
