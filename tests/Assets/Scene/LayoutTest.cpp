/*
 * Checks how the whole game looks when played through the Player fixture: texts fit, controls are
 * large enough and clear of others, partial repaints match full ones, and a capture matches a
 * fresh drawing of its size. A test that needs another size sets it before the start, which is
 * when the game receives it. The ceiling save gives the first two tests their widest figures.
 */
#include "platform/ui/Toast.h"
#include "tests/Assets/Scene/Player.h"

#include <cstring>

namespace {

using namespace fakes;

struct Layout : Player {
    /// Every figure as wide as it can get.
    void startAtTheCeiling() {
        // The largest float is about 3.403e38, and start casts these values to float, so 3.4e38 is
        // close to the most that a save can hold.
        std::map<std::string, double> save{{"mainScore", 3.4e38},
                                           {"totalScore", 3.4e38},
                                           {"totalScoreClicks", 3.4e38},
                                           {"totalClicks", 2e9},
                                           {"royalPointsController", 3.4e38},
                                           {"royalPointsAcquired", 3.4e38},
                                           {"clickUpgrades", 888},
                                           {"royalUpgrade3", 1},
                                           {"royalDecreeTimer", 300}};
        for (int kind = 1; kind <= 10; ++kind)
            save["building" + std::to_string(kind)] = save["upgrade" + std::to_string(kind)] = 888;
        startAndWait(save);
    }
};

TEST_F(Layout, EveryTextFitsItsPlaceAtAnySize) {
    for (const int width : {360, 450, 1080}) {
        size = {width, 2 * width};
        startAtTheCeiling();
        // The long message goes into the toast's label, which the loop below measures with the
        // others.
        Toast::of(game->scene())
            .show("Offline Production: 340.3Ed gold at 10% of GPM for 888.8M seconds.", 10, "success");
        Canvas& canvas = game->draw().canvas();
        for (const Object& object : game->scene().objects()) {
            if (const auto* label = object.find<Label>()) {
                // Measured at the object's own width, so a wrapping text that is too long shows up
                // as too much height.
                const Vec2 needed = label->measure(canvas);
                EXPECT_LE(needed.x, object.size.x + 1) << label->text() << " at " << width;
                EXPECT_LE(needed.y, object.size.y + 1) << label->text() << " at " << width;
                EXPECT_GE(label->style.size, 15) << label->text();
            }
        }
    }
}

TEST_F(Layout, ControlsAreLargeEnoughAndClearOfWhatTheyMustNotTouch) {
    startAtTheCeiling();
    const Rect toast = game->object("toastNotification").rect();
    const Rect banner = game->object("adBanner").rect();
    for (const Object& object : game->scene().objects()) {
        const std::string& name = object.name();
        const Rect rect = object.rect();
        if (name.starts_with("tilemap")) {
            EXPECT_TRUE(rect.y >= game->object("scoreTab").rect().bottom() && rect.bottom() <= toast.y) << name;
        }
        // Panels are controls too, but they are surfaces and not targets, and may cover the toast
        // or the banner.
        if (!object.find<Control>() || object.find<Panel>())
            continue;
        // Moves a control by whole screens to where it lies when its page is shown. At 1.5 screen
        // widths the floor is 1, which leaves 0.5; at -0.5 the floor is -1, which gives 0.5 as
        // well.
        const Rect onItsPage = rect.moved(-screenWidth * std::floor(rect.x / screenWidth), 0);
        EXPECT_GE(std::min(rect.w, rect.h), 56) << name;
        // One comparison makes two demands: the toast itself must overlap its place, and any other
        // control must not.
        EXPECT_EQ(onItsPage.overlaps(toast), name == "toastNotification") << name;
        EXPECT_EQ(onItsPage.overlaps(banner), name == "adBanner") << name;
        for (const char* close : {"closeSettingsPanel", "closeTutorialPanel", "closeAdPanel", "closeRoyalPanel"})
            EXPECT_FALSE(name.starts_with("buy") && onItsPage.overlaps(game->object(close).rect())) << close << name;
    }
}

TEST_F(Layout, RepaintingOnlyWhatChangedGivesTheSamePixelsAsPaintingAll) {
    size = {500, 540};
    startAndWait({{"building1", 30}, {"mainScore", 1e4}});
    const AssetFolder assets;
    for (const char* control :
         {"addScore", "OnRightArrowClick", "openAdPanel", "showAdButton", "adClose", "hideUIButton"}) {
        // The order matters, since each tap meets the screen that the earlier ones have left:
        // showAdButton needs the panel that openAdPanel opens.
        game->tap(control);
        for (const float frameTime : {0.02f, 0.1f, 5.0f, 0.02f}) {
            game->frames(1, frameTime);
            game->draw();
        }
        // A new snapshot has no earlier picture to build on, while the game's own has been patched
        // after each of the four frames.
        Snapshot fresh(assets, size);
        fresh.draw(game->scene());
        const SDL_Surface& patched = game->draw().pixels();
        int differing = 0;
        // Takes four bytes for a pixel, with no gap between rows, and compares only the first
        // three.
        for (int i = 0; i < size.x * size.y; ++i)
            differing += std::memcmp(static_cast<char*>(patched.pixels) + 4 * i,
                                     static_cast<char*>(fresh.pixels().pixels) + 4 * i, 3) != 0;
        EXPECT_EQ(differing, 0) << "after " << control;
    }
}

TEST_F(Layout, ACaptureIsRedrawnAtItsSuperSizeOrSaysWhyNot) {
    size = {90, 180};
    startAndWait();
    Screen& screen = game->scene().services().screen;
    // A plain file under the folder's name keeps the folder from being made, so the capture has to
    // fail.
    scratch.write("screenshots", "in the way");
    EXPECT_FALSE(screen.capture("a.png", 1));
    EXPECT_THAT(log.lines.back(), testing::StartsWith("error: The screenshot was not saved: "));

    std::filesystem::remove(scratch.path / "screenshots");
    ASSERT_TRUE(screen.capture("a.png", 3));
    const AssetFolder assets;
    Snapshot large(assets, {270, 540});
    large.draw(game->scene());
    large.savePng(scratch.path / "large.png");
    // The files must match byte for byte. With EXPECT_EQ, a failure would print both pictures into
    // the output.
    EXPECT_TRUE(scratch.read("screenshots/a.png") == scratch.read("large.png"));
}

} // namespace
