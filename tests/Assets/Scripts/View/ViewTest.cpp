/*
 * Checks what the player sees: number texts, labels, town tiles, the flock and the arrows. Most
 * tests set saved values or component fields, run a frame, and read the result back from the named
 * scene objects. Saved values have to be in the store before the first frame, because that frame
 * starts the scene. Zero-length frames refresh the view without letting time change the numbers,
 * while the motion tests choose frame lengths to reach exact moments.
 */
#include "Assets/Scripts/View/NumberFormat.h"
#include "Assets/Scripts/View/flockMover.h"
#include "Assets/Scripts/View/tilemapController.h"
#include "tests/fakes/Game.h"

#include <cmath>
#include <numbers>

namespace {

using namespace fakes;
using namespace game;
using testing::Contains;
using testing::ElementsAre;

TEST(NumberFormat, ChoosesTheSuffixBeforeItRounds) {
    const PlainCulture culture;
    // The unrounded value picks the suffix, so 999.96 gets none and then rounds to 1000.0, and
    // 999999 stays in k. As a float 1e12 is slightly below the true value and lands in B, while
    // the double reaches T. The double nearest to 1.15 is just under it, yet 1150 must read 1.2k.
    // Values past the last suffix keep Nd, and negative ones get no suffix.
    const std::pair<double, const char*> cases[]{
        {999.96, "1000.0"},    {1000, "1.0k"},     {1150, "1.2k"},           {999999, "1000.0k"},
        {123456789, "123.5M"}, {1e12f, "1000.0B"}, {1e12, "1.0T"},           {largestFloat, "340.3Ed"},
        {1e63, "1000.0Nd"},    {-5000, "-5000.0"}, {INFINITY, "InfinityNd"}, {NAN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatNumber(culture, value), text);

    std::string suffixes;
    // The powers go up in threes, so each number reads "2.0" plus its suffix, and `substr(3)`
    // leaves just the suffix.
    for (int power = 3; power <= 60; power += 3)
        suffixes += FormatNumber(culture, 2 * std::pow(10, power)).substr(3) + " ";
    EXPECT_EQ(suffixes, "k M B T Q Qi S Se O N D Ed Dd Td Qd Qid Sxd Sed Oc Nd ");
}

struct View : GameTest {
    /// Which of a kind's five tiles show, as "xx---".
    std::string tiles(std::size_t kind) const {
        std::string shown;
        // `kind` counts from 1 like the building keys, but `tileName` takes an index from 0, hence
        // the `kind - 1`.
        for (std::size_t tier = 0; tier < 5; ++tier)
            shown += active(tileName(kind - 1, tier)) ? 'x' : '-';
        return shown;
    }
};

TEST_F(View, ANewGameShowsNoNaN) {
    // Nothing is produced in a new game, so a share worked out as 0 / 0 would give NaN; the labels
    // have to read 0.0% instead.
    frames(1);
    EXPECT_EQ(text("building1Percentage"), "Total: 0.0(0.0%)");
    EXPECT_EQ(text("clickScoreText"), "+1");
    EXPECT_THAT(text("statsText"), testing::HasSubstr("GoldPerSecond: 0.0   (Multiplier:0.0%)"));
}

TEST_F(View, TheHudWritesEachValueInItsOwnForm) {
    store.values = {{"mainScore", 1234567.0},
                    {"building1", 8},
                    {"building2", 2},
                    {"upgrade2", 1},
                    {"clickUpgrades", 3},
                    {"totalScore", 5e8},
                    {"totalClicks", 12345},
                    {"totalScoreClicks", 2500.0},
                    {"buildingBought", 10},
                    {"upgradesBought", 4},
                    {"royalPointsAcquired", 2500.0}};
    frames(1, 0);
    // The production figures hang together: two of building 2 at 6.0 each give 12.0, which is 75%
    // of the 16.0 in total. The multiplier is that 16.0 over the raw 12.0, or 133.3%. Changing one
    // saved count therefore shifts several labels.
    const std::pair<const char*, const char*> labels[]{
        {"scoreText", "1.2M"},
        {"scorePerSecondText", "16.0"},
        {"building2PriceText", "Price: 139.2"},
        {"building2owned", "Owned: 2"},
        {"building2GPStext", "GPS: 6.0"},
        {"building2Percentage", "Total: 12.0(75.0%)"},
        {"upgradeBuilding2Text", "20.0k"},
        {"upgrade2Level", "Level: 1"},
        {"clickScorePriceText", "4.0M"},
        {"clickScoreLevel", "Level: 3"},
        {"royalPointsText", "0.5 Points"},
        {"royalPointsAcquiredText", "2.5k"},
        {"statsText", "Total Score: 500.0M\nTotal Clicks: 12345\nTotal Score Clicks: 2.5k\nBuilding Bought: 10\n"
                      "Upgrades Bought: 4\nGoldPerSecond: 16.0   (Multiplier:133.3%)\nRaw Gold Per Second: 12.0\n"}};
    for (const auto& [label, expected] : labels)
        EXPECT_EQ(text(label), expected) << label;
}

TEST_F(View, TheTapTextIsWholeUpToTen) {
    buildings.building1 = 1;
    upgrades.clickUpgrades = 1;
    // Up to ten the text has no decimals and a half goes to the even neighbour, so 2.5 reads +2
    // and 3.5 reads +4. Above ten the usual one-decimal form takes over.
    const std::pair<float, const char*> cases[]{
        {2.5f, "+2"}, {3.5f, "+4"}, {10, "+10"}, {10.5f, "+10.5"}, {1500, "+1.5k"}};
    for (const auto& [value, expected] : cases) {
        // Solves the multiplier from the wanted tap value: 10.5 needs (10.5 - 1) * 2 = 19, half of
        // which plus the base of 1 is 10.5 again.
        upgrades.clickUpgradesMultiplier = (value - 1) * 2;
        frames(1);
        EXPECT_EQ(text("clickScoreText"), expected);
    }
}

TEST_F(View, TheDecreeShowsOnlyWhileOwnedAndRunning) {
    // The rows share one scene, so their order counts: with two owned the label is left alone and
    // still shows the 123.5s of the row before.
    const std::tuple<int, float, const char*> cases[]{
        {1, 123.45f, "123.5s"}, {2, 9, "123.5s"}, {0, 300, " "}, {1, 300, "300.0s"}, {1, 0, " "}};
    for (const auto& [owned, timer, expected] : cases) {
        royal.royalUpgrade3 = owned;
        score.royalDecreeTimer = timer;
        frames(1, 0);
        EXPECT_EQ(text("royalDecreeTimer"), expected);
    }
}

TEST_F(View, TheHudSkipsWhatIsMissingAndWarnsOnlyOfGoldAndProduction) {
    auto& hud = the<ScoreDisplay>();
    hud.building3PriceText = nullptr;
    hud.upgrades = nullptr;
    // Settling also discards what the first frames logged, so the later check sees only the lines
    // of a single frame.
    settle();
    EXPECT_EQ(text("building4PriceText"), "Price: 10.0k");
    EXPECT_EQ(text("upgrade1Level"), "");

    // The label and the upgrades are still missing here, so the exact list below also proves that
    // neither of them causes a warning.
    hud.score = nullptr;
    hud.buildings = nullptr;
    frames(1);
    EXPECT_THAT(log.take(), ElementsAre("warning: Score or Score Text not set in the inspector",
                                        "warning: Score or Score Per Second Text not set in the inspector"));
}

TEST_F(View, TilesAppearAtTheirTiersAndOutlastAnAscension) {
    store.values = {{"building1", 9}, {"building2", -1}, {"building4", 25}, {"building10", 250}};
    // Both tiles are switched on ahead of their tiers. With 25 buildings the frame hides the 50
    // tile again but leaves the 100 tile showing, hence "xxx-x".
    object("tilemapBuilding4_50").setActive(true);
    object("tilemapBuilding4_100").setActive(true);
    frames(1);
    EXPECT_THAT((Lines{tiles(1), tiles(2), tiles(4), tiles(10)}), ElementsAre("x----", "-----", "xxx-x", "xxxxx"));

    buildings.building1 = 10;
    // This frame makes the second tile appear; without it there would be nothing for the ascension
    // to leave standing.
    frames(1);
    click("royalAscencion");
    frames(1);
    EXPECT_EQ(tiles(1), "xx---");
}

TEST_F(View, TheTownReportsMissingBuildingsOnce) {
    the<tilemapController>().buildings = nullptr;
    frames(3);
    // `lines` is read without being emptied, so the count covers startup and all three frames.
    EXPECT_THAT(log.lines, Contains(testing::StartsWith("error")).Times(1));
    EXPECT_THAT(log.lines, Contains("error: Buildings reference is not set!town"));
}

TEST(Flock, ReentersAtItsResetTimeAndDropsTheRest) {
    Stage stage;
    auto& flock = stage.scene.root().addChild("flock").add<flockMover>();
    // The time runs from 1 to 2.5 and then to 3, where the flock is put at 10. A frame of 10
    // seconds overshoots, and the time restarts at 0 instead of keeping the excess. These frame
    // lengths are exact in a float, which permits the exact comparisons.
    flock.elapsedTime = 1;
    stage.frames(1, 1.5f);
    EXPECT_EQ(flock.object().position.x, 2.5f);
    stage.frames(1, 0.5f);
    EXPECT_EQ(flock.object().position.x, 10);
    stage.frames(1, 10);
    EXPECT_EQ(flock.elapsedTime, 0);
}

TEST_F(View, TheFlockIsPutBackOnlyOutOfSight) {
    frames(1);
    const Object& flock = object("flock");
    int entries = 0;
    for (int i = 0; i < 400; ++i) {
        const float xBefore = flock.position.x;
        const bool seenBefore = flock.isVisible();
        frames(1, 0.25f);
        // The flock drifts towards smaller x, so a growing x means that it was put back. It must
        // be out of sight both before and after that jump.
        if (flock.position.x > xBefore) {
            ++entries;
            EXPECT_FALSE(seenBefore || flock.isVisible());
        }
    }
    // Without a minimum number of returns the check in the loop could pass by not running at all;
    // 400 frames of 0.25 seconds give it 100 seconds.
    EXPECT_GE(entries, 2);
}

TEST_F(View, TheArrowsPulse) {
    // The two moments are a peak and a trough: 1 + 0.2 * sin(2t) is 1.2 at pi/4 and 0.8 at 3pi/4,
    // the sum of both frames.
    frames(1, std::numbers::pi_v<float> / 4);
    EXPECT_FLOAT_EQ(object("arrow1").scale.x, 1.2f);
    frames(1, std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(object("arrow2").scale.y, 0.8f);
}

} // namespace
