/*
 * Checks how dates and numbers are written and read under the locales that the system has
 * installed. The fixture fixes the time zone through the environment, so the expected local times
 * don't depend on the machine. One test compares literal texts, another sends moments through
 * writing and reading, and the others give the parser bad, foreign or ambiguous texts.
 */
#include "platform/system/SystemCulture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace platform;
using namespace std::chrono;

struct Cultures : testing::Test {
    // In this notation -1 means one hour ahead of UTC. Summer time runs from the last Sunday of
    // March to the last of October, so 14:05:09 UTC in February is 15:05:09 here.
    Cultures() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }

    /// Five past three in the afternoon, local time.
    DateTime afternoon = sys_days(2026y / February / 1) + 14h + 5min + 9s;
};

TEST_F(Cultures, FollowTheLocaleAndFallBackOnTheInvariantOne) {
    const std::array<const char*, 3> cases[]{{"de_DE.UTF-8", "01.02.2026 15:05:09", "1,5"},
                                             {"en_US.UTF-8", "02/01/2026 03:05:09 PM", "1.5"},
                                             {"C.UTF-8", "02/01/2026 15:05:09", "1.5"},
                                             {"no_SUCH", "02/01/2026 15:05:09", "1.5"}};
    for (const auto& [locale, time, number] : cases) {
        EXPECT_EQ(SystemCulture(locale).dateTimeText(afternoon), time);
        EXPECT_EQ(SystemCulture(locale).oneDecimal(1.5), number);
    }
}

TEST_F(Cultures, EveryLocaleReadsBackWhatItWrote) {
    int locales = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/locale")) {
        const SystemCulture culture(entry.path().filename().c_str());
        ++locales;
        for (int step = 0; step < 60; ++step) {
            // The first 50 moments lie a week and some hours apart and span nearly a year, in
            // winter and summer time. The last ten jump by 400 days, to about 2090.
            const DateTime moment = afternoon + step * (days(step < 50 ? 7 : 400) + 5h + 1s);
            // The text has whole seconds, so the 700 ms must be dropped and not rounded up.
            ASSERT_EQ(culture.parseDateTime(culture.dateTimeText(moment + 700ms)), moment)
                << entry.path() << " " << culture.dateTimeText(moment);
        }
    }
    // The locales found have been tested by now; the skip just reports that they were few.
    if (locales < 100)
        GTEST_SKIP() << "Only " << locales << " locales are installed.";
}

TEST_F(Cultures, NeverGuessAtAText) {
    const SystemCulture german("de_DE.UTF-8");
    for (const char* text :
         {"", "soon", "01.02.2026", "31.02.2026 15:05:09", "01.02.2026 15:05:09 x", "01/02/2026 15:05:09"})
        EXPECT_EQ(german.parseDateTime(text), std::nullopt) << text;

    const std::string shortYear = SystemCulture("en_GB.UTF-8").dateTimeText(afternoon);
    for (const char* locale : {"fr_FR.UTF-8", "C"})
        EXPECT_EQ(SystemCulture(locale).parseDateTime(shortYear), std::nullopt) << locale;
}

TEST_F(Cultures, SpansAreRightAcrossADaylightSavingChange) {
    const SystemCulture culture("C");
    // In March the clock goes from 02:00 to 03:00, so 01:00 to 04:00 is two hours. The skipped
    // 02:30 counts as 03:30. In October the hour from 02:00 comes twice, which makes 01:59 to
    // 03:00 last 121 minutes, and 02:30 means its second coming.
    const std::tuple<const char*, const char*, minutes> cases[]{
        {"03/29/2026 01:00:00", "03/29/2026 04:00:00", 2h},
        {"03/29/2026 02:30:00", "03/29/2026 04:00:00", 30min}, // skipped
        {"10/25/2026 01:59:00", "10/25/2026 03:00:00", 121min},
        {"10/25/2026 02:30:00", "10/25/2026 03:00:00", 30min}}; // repeated
    for (const auto& [from, to, span] : cases) {
        const DateTime end = culture.parseDateTime(to).value();
        // A winter or summer date read just before must not sway how a skipped or repeated time is
        // read.
        for (const char* parsedBefore : {"01/15/2026 12:00:00", "07/15/2026 12:00:00"}) {
            ASSERT_TRUE(culture.parseDateTime(parsedBefore));
            EXPECT_EQ(culture.parseDateTime(from), end - span) << from << " after " << parsedBefore;
        }
    }
}

} // namespace
