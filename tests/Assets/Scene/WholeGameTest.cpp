/*
 * Plays the whole game by tapping controls by name, and checks what labels, objects, save and log
 * then show. The tests range from one long scripted run, through a table of the ten building kinds
 * and swipes across the toast, to a storm of random play. Within a run the steps build on one
 * another, since they act on the same game. Time moves in two ways: frames advances the running
 * game, while now sets the clock for the next start.
 */
#include "Assets/Scripts/Economy/Score.h"
#include "tests/Assets/Scene/Player.h"

#include <cmath>

namespace {

using namespace fakes;
using testing::Contains;
using testing::Each;
using testing::Not;
using testing::StartsWith;

struct WholeGame : Player {};

TEST_F(WholeGame, FromTheFirstTapToOfflineGold) {
    startAndWait();
    EXPECT_TRUE(visible("adBanner"));
    tap("addScore", 10);
    EXPECT_EQ(text("scoreText"), "10.0");
    turn(1);
    tap("buyBuilding1");
    EXPECT_EQ(text("scorePerSecondText"), "0.5");
    EXPECT_TRUE(visible("tilemapBuilding1_1"));

    // The twentieth purchase brings an interstitial, and further taps neither close it nor buy.
    game->frames(1, 1e4f);
    // The long frame before has earned about 5,000 gold at 0.5 a second, so it is not the price
    // that stops the purchases at 20.
    tap("buyBuilding1", 25);
    EXPECT_EQ(text("building1owned"), "Owned: 20");
    tap("adClose");

    tap("openAdPanel");
    tap("showAdButton");
    // Skipped after four seconds, the ad leaves the rate at 20 * 0.5 = 10.0. Closed after five, it
    // brings the reward, and the rate is five times that.
    game->frames(4, 1);
    tap("adSkip");
    game->frames(2);
    EXPECT_EQ(text("scorePerSecondText"), "10.0");
    tap("showAdButton");
    game->frames(5, 1);
    tap("adClose");
    game->frames(1);
    EXPECT_EQ(text("scorePerSecondText"), "50.0");
    EXPECT_TRUE(visible("goldVFX") && !visible("adPanel"));

    game->frames(1, 60);
    // These are 2e9 seconds, which at 10.0 a second earn 2e10 gold, and the panel offers 20.0
    // points for it.
    game->frames(1, 2e12f / 1000);
    turn(2);
    tap("openRoyalPanel", 2); // the second tap must not land on the panel's own button
    game->frames(1);
    EXPECT_EQ(text("royalPointsText"), "20.0 Points");
    tap("royalAscencion");
    tap("adClose");
    EXPECT_EQ(text("building1owned"), "Owned: 0");

    // Undoes the turns of one and two pages, back to the page with addScore.
    turn(-3);
    tap("addScore", 10);
    turn(1);
    tap("buyBuilding1");
    game->frames(1, 1e4f);
    tap("buyBuilding4");
    // The two buildings make 0.5 + 200 = 200.5 a second, times 20 points. In 3e9 seconds that is
    // about 1.2e13 gold, worth 12,030 points, and the earlier 20 make 12,050, shown as 12.1k.
    game->frames(1, 3e9f);
    turn(2);
    tap("openRoyalPanel");
    tap("royalAscencion");
    tap("adClose");
    EXPECT_EQ(text("royalPointsAcquiredText"), "12.1k");
    for (const char* upgrade : {"buyRoyalUpgrade1", "buyRoyalUpgrade2", "buyRoyalUpgrade3"})
        tap(upgrade, 2);
    // Points spent on upgrades still multiply the income: the offline gold below counts with
    // 12,050 and not with the 1.9k left here.
    EXPECT_EQ(text("royalPointsAcquiredText"), "1.9k");
    tap("openRoyalPanel");
    tap("royalAscencion");
    EXPECT_THAT(text("toast"), StartsWith("Legacy of Wealth"));
    tap("adClose");

    tap("openSettingsPanel");
    tap("quit");
    ASSERT_TRUE(game->hasQuit());

    // 50 Houses, 10 Farms and a Market make 95 gold a second, times 12,050 points and the decree.
    now = game->scene().services().clock.now() + std::chrono::hours(1);
    // Without edits the save stays as the quit left it, so the same game resumes an hour later.
    start();
    game->frames(2);
    // 95 * 12,050 is about 1.14M a second. A tenth of that over 3,600 seconds is 412M, and the
    // decree's factor of 1.25 makes it 515M.
    EXPECT_THAT(text("toast"),
                testing::MatchesRegex("Offline Production: 515\\..M gold at 10% of GPM for 3.6k seconds."));
    for (const char* upgrade : {"buyRoyalUpgrade1", "buyRoyalUpgrade2", "buyRoyalUpgrade3"})
        EXPECT_FALSE(interactable(upgrade));
    EXPECT_THAT(log.lines, Each(Not(StartsWith("error"))));
}

TEST_F(WholeGame, EachRowBuysAndShowsItsOwnKind) {
    // The rates are those after one upgrade, so a House at 0.75 shows 0.8. The percentages are
    // shares of all ten rates together, about 1.67M: 375.0k is 22.5% of it.
    const std::array<const char*, 6> rows[]{// name, price, rate, total; upgrade price before and after
                                            {"House", "11.8", "0.8", "0.8(0.0%)", "100.0", "2.0k"},
                                            {"Farm", "118.0", "6.0", "6.0(0.0%)", "1.0k", "20.0k"},
                                            {"Market", "1.2k", "45.0", "45.0(0.0%)", "10.0k", "200.0k"},
                                            {"Windmill", "11.8k", "300.0", "300.0(0.0%)", "100.0k", "2.0M"},
                                            {"Smithy", "118.0k", "1.8k", "1.8k(0.1%)", "1.0M", "20.0M"},
                                            {"Mine", "1.2M", "9.0k", "9.0k(0.5%)", "10.0M", "200.0M"},
                                            {"Harbour", "14.2M", "37.5k", "37.5k(2.2%)", "120.0M", "2.4B"},
                                            {"Guildhall", "177.0M", "120.0k", "120.0k(7.2%)", "1.5B", "30.0B"},
                                            {"Observatory", "2.4B", "375.0k", "375.0k(22.5%)", "20.0B", "400.0B"},
                                            {"Castle", "35.4B", "1.1M", "1.1M(67.4%)", "300.0B", "6.0T"}};
    const auto rowOf = [&](const std::string& button) { return game->object(button).parent(); };
    // Keeps the order of the children, which ElementsAre checks further down.
    const auto namesInRow = [&](const std::string& button) {
        Lines texts;
        for (const Object* child : rowOf(button)->children())
            if (const auto* label = child->find<Label>())
                texts.push_back(label->text());
        return texts;
    };

    startAndWait({{"mainScore", 1e15}, {"adUpgrade", 50}});
    turn(1);
    for (int kind = 1; kind <= 10; ++kind) {
        const std::string n = std::to_string(kind);
        EXPECT_FALSE(visible("tilemapBuilding" + n + "_1"));
        tap("buyBuilding" + n);
        // The first purchase brings up the kind's first tile map, but not yet its tenth.
        EXPECT_TRUE(visible("tilemapBuilding" + n + "_1") && !visible("tilemapBuilding" + n + "_10"));
        EXPECT_EQ(text("building" + n + "owned"), "Owned: 1");
    }
    turn(1);
    for (int kind = 1; kind <= 10; ++kind) {
        const std::string n = std::to_string(kind);
        EXPECT_EQ(text("upgradeBuilding" + n + "Text"), rows[kind - 1][4]);
        tap("buyUpgrade" + n);
        EXPECT_EQ(text("upgradeBuilding" + n + "Text"), rows[kind - 1][5]);
        EXPECT_THAT(namesInRow("buyUpgrade" + n), testing::IsSupersetOf({rows[kind - 1][0], "Level: 1"}));
    }
    tap("buyClickScore");
    EXPECT_EQ(text("clickScoreLevel"), "Level: 1");
    // Checked only after everything is bought, since each share depends on the rates of the other
    // nine kinds.
    for (int kind = 1; kind <= 10; ++kind) {
        const std::string n = std::to_string(kind);
        const auto& row = rows[kind - 1];
        EXPECT_EQ(text("building" + n + "PriceText"), "Price: " + std::string(row[1]));
        EXPECT_THAT(
            namesInRow("buyBuilding" + n),
            testing::ElementsAre(row[0], "Owned: 1", "GPS: " + std::string(row[2]), "Total: " + std::string(row[3])));
    }
}

TEST_F(WholeGame, ASwipeFromTheToastTurnsThePageUnlessSomethingCoversIt) {
    // Each case gives the taps that lead up to the swipe and the page on which it must end.
    const std::pair<Lines, int> cases[]{{{}, 1}, {{"openSettingsPanel"}, 0}, {{"openAdPanel", "showAdButton"}, 0}};
    for (const auto& [taps, page] : cases) {
        startAndWait();
        for (const std::string& button : taps)
            tap(button);
        game->key(Key::S);
        game->frames(1);
        ASSERT_TRUE(visible("toast"));
        // The finger goes 250 to the left, far past the drag threshold. The toast passes its drag,
        // so it goes to whatever lies beneath: the pages, or a panel that covers them. No move is
        // needed in between, because a release moves the touch first.
        game->pointer({PointerEvent::Kind::Press, {350, 816}});
        game->pointer({PointerEvent::Kind::Release, {100, 816}});
        game->frames(40);
        EXPECT_EQ(game->object("pages").position.x, -page * screenWidth);
        // Letting drags through does not cost the toast its taps, even with a panel open.
        tap("toast");
        EXPECT_FALSE(visible("toast"));
    }
}

TEST_F(WholeGame, HidingTheHudHidesTheBoostsChipButNotItsGold) {
    startAndWait();
    // Grants the reward directly, so that no ad has to be played first.
    game->scene().find<game::Score>()->adSucess();
    tap("hideUIButton");
    EXPECT_TRUE(visible("goldVFX") && !visible("boostChip"));
    tap("showUIButton");
    EXPECT_TRUE(visible("boostChip"));
}

TEST_F(WholeGame, SurvivesAStormOfRandomPlay) {
    // With a fixed seed the generator gives the same numbers in each run, so a failing storm can
    // be repeated.
    std::mt19937 random(20260131);
    const auto below = [&](std::size_t bound) { return static_cast<int>(random() % bound); };
    // Ranges from -50 to 499 across and from -50 to 949 down, so that some points miss the screen.
    const auto anywhere = [&] { return Vec2{below(550) - 50.0f, below(1000) - 50.0f}; };
    const auto tapAnyControl = [&] {
        Lines names;
        for (const Object& object : game->scene().objects())
            if (object.isVisible() && object.find<Button>())
                names.push_back(object.name());
        // At least one button must be visible here, since below(0) would divide by zero.
        game->tap(names[below(names.size())]);
    };

    size = {90, 180};
    start({{"mainScore", 1e6}, {"royalPointsAcquired", 2e4}});
    for (int life = 0; life < 24; ++life) {
        for (int step = 0; step < 500 && !game->hasQuit(); ++step) {
            for (int events = below(4); events > 0; --events) {
                // Of 100 numbers, 60 tap a button, 38 send a pointer event and 2 press a key. The
                // pointer events take their kind at random, so releases without a press and
                // presses without a release occur too.
                const int choice = below(100);
                if (choice < 60)
                    tapAnyControl();
                else if (choice < 98)
                    game->pointer({static_cast<PointerEvent::Kind>(below(3)), anywhere(), 2 + below(2)});
                else
                    game->key(below(20) == 0 ? Key::Space : Key::S);
            }
            // Values listed twice come up twice as often. The zero tests a frame in which no time
            // passes.
            constexpr std::array frameTimes{0.0f, 0.001f, 1 / 60.0f, 1 / 60.0f, 0.25f, 0.25f, 3.0f};
            game->frames(1, frameTimes[below(frameTimes.size())]);

            const float gold = game->scene().find<game::Score>()->mainScore;
            ASSERT_TRUE(gold >= 0 && std::isfinite(gold)) << "life " << life << ", step " << step;
            for (const Object& object : game->scene().objects()) {
                const auto* label = object.find<Label>();
                ASSERT_FALSE(label && label->text().find("NaN") != std::string::npos) << object.name();
            }
        }

        // Lifts both fingers that the storm may have left down, as a drag still held could keep
        // the pages from coming to rest.
        for (const int finger : {2, 3})
            game->pointer({PointerEvent::Kind::Release, anywhere(), finger});
        game->frames(40);
        // The pages move left as the number grows, so a position of -2 * screenWidth is page 2.
        const float page = -game->object("pages").position.x / screenWidth;
        ASSERT_TRUE(game->hasQuit() || (page == std::round(page) && page >= -1 && page <= 3)) << page;

        // About half of the games quit properly; the others are cut off when start resets them.
        if (below(2) == 0)
            game->quit();
        // Adds between -5,000 and 94,999 minutes, so the clock sometimes goes back, by up to about
        // three and a half days.
        now += std::chrono::minutes(below(100'000) - 5'000);
        // SQLite stores a value that is not a number as NULL. Later lives are pushed up to the ceiling.
        SqliteDatabase save(scratch.path / "preferences.db");
        // The query looks for bad values, so finding no row is the good outcome. AND binds before
        // OR: NULL is bad under any key, a real number if it is beyond 3.5e38 or, for mainScore,
        // below zero.
        ASSERT_FALSE(save.prepare("SELECT 1 FROM preferences WHERE value IS NULL OR typeof(value) = 'real' AND "
                                  "(abs(value) > 3.5e38 OR key = 'mainScore' AND value < 0)")
                         .step());
        // Grows a hundredfold with each life, from 1 through 100 and 10,000, until life 20 would
        // reach 1e40 and is cut to 3.4e38.
        const double wealth = std::min(std::pow(100, life), 3.4e38);
        start({{"mainScore", wealth}, {"royalPointsController", wealth}});
    }
    EXPECT_THAT(log.lines, Each(Not(StartsWith("error"))));
    // A storm that stayed on the first page would pass the checks above, so the log must also show
    // that it reached these events.
    for (const char* sign :
         {"Offline Production", "Rewarded ad completed", "Showing Ad", "Master volume", "The stored preferences"})
        EXPECT_THAT(log.lines, Contains(StartsWith(sign))) << "the storm never got that far";
}

} // namespace
