/*
 * Compares the text made of numbers and time spans with literal strings. The number tests hold
 * tables of an input and its expected text, and a loop passes the rows to one formatting method,
 * so a new case is a new row. No state passes from one test to another: a test that needs a
 * culture builds its own.
 */
#include "tests/fakes/Fakes.h"

#include <limits>

namespace {

using namespace fakes;
using namespace std::chrono_literals;

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Culture, OneDecimalRoundsTwiceWithHalvesAwayFromZero) {
    const PlainCulture culture;
    const std::pair<double, const char*> doubles[]{{0, "0.0"},
                                                   {-0.0, "0.0"},
                                                   {0.25, "0.3"},
                                                   {1.15, "1.2"},
                                                   {1.149999999999, "1.1"},
                                                   {0.95, "1.0"},
                                                   {0.05, "0.1"},
                                                   {0.005, "0.0"},
                                                   {1e-300, "0.0"},
                                                   {999.96, "1000.0"},
                                                   {-0.04, "0.0"},
                                                   {-0.05, "-0.1"},
                                                   {-500, "-500.0"},
                                                   {1e20, "100000000000000000000.0"},
                                                   {1234567890123456789.0, "1234567890123460000.0"},
                                                   {infinity, "Infinity"},
                                                   {-infinity, "-Infinity"},
                                                   {std::numeric_limits<double>::quiet_NaN(), "NaN"}};
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(culture.oneDecimal(value), text);

    // 1234568.5 is an exact half; 1024.4495 is just below one, although eight digits of it end in 5.
    const std::pair<float, const char*> floats[]{{123.45f, "123.5"}, {1234568.5f, "1234569.0"}, {1024.4495f, "1024.4"}};
    // The rows must stay floats, for they are first rounded to seven digits: 123.45f is about
    // 123.449997, becomes 123.45 and then 123.5. Taken as a double it would give 123.4.
    for (const auto& [value, text] : floats)
        EXPECT_EQ(culture.oneDecimal(value), text);
}

// Plain notation holds from 0.0001 up to just below 1E+07. Trailing zeros are dropped, and the
// exponent has a sign and at least two digits.
TEST(Culture, GeneralFormatHasSevenDigitsAndTurnsScientificAtBothEnds) {
    const PlainCulture culture;
    const std::pair<float, const char*> cases[]{{0, "0"},
                                                {1, "1"},
                                                {100, "100"},
                                                {-2.5f, "-2.5"},
                                                {0.1f, "0.1"},
                                                {1234.56789f, "1234.568"},
                                                {9999999, "9999999"},
                                                {1e7f, "1E+07"},
                                                {123456792.0f, "1.234568E+08"},
                                                {0.0001f, "0.0001"},
                                                {0.00009f, "9E-05"},
                                                {std::numeric_limits<float>::max(), "3.402823E+38"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(culture.general(value), text);
}

TEST(Culture, UsesItsOwnSymbols) {
    const PlainCulture culture({.decimalSeparator = ",", .negativeSign = "~", .positiveInfinity = "inf"});
    EXPECT_EQ(culture.oneDecimal(-1.5), "~1,5");
    EXPECT_EQ(culture.general(-1.5e9f), "~1,5E+09");
    // The smallest int has no positive counterpart, so negating it as an int to print its digits
    // would overflow.
    EXPECT_EQ(culture.whole(std::numeric_limits<int>::min()), "~2147483648");
    EXPECT_EQ(culture.oneDecimal(infinity), "inf");
}

TEST(Clock, SpanTextShowsDaysAndFractionOnlyWhenThereAreAny) {
    EXPECT_EQ(spanText(45s), "00:00:45");
    // 26 hours are one day and two hours, and 4500 ms are four seconds and a fraction, which is
    // written with seven digits.
    EXPECT_EQ(spanText(26h + 3min + 4500ms), "1.02:03:04.5000000");
    // One TimeSpan unit is the seventh decimal of a second. The sign stands once, before the whole
    // span.
    EXPECT_EQ(spanText(-(1h + TimeSpan(1))), "-01:00:00.0000001");
}

} // namespace
