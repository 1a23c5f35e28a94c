#pragma once

#include "platform/services/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// What a culture writes in a number besides digits. The defaults are the invariant culture's.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string notANumber = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";
};

/// How the player's part of the world writes numbers and dates. No number has group separators.
class Culture {
public:
    explicit Culture(NumberSymbols symbols = {}) : symbols(std::move(symbols)) {}
    virtual ~Culture() = default;

    std::string whole(int value) const;

    /// Fixed point with one decimal. The value is first rounded to the digits that its type is good for (15 or 7),
    /// then to one decimal, both times with halves away from zero: so 1.15 gives 1.2, as a person would expect.
    std::string oneDecimal(double value) const;
    std::string oneDecimal(float value) const;

    /// At most seven significant digits, in scientific notation from 1e7 up and below 1e-4.
    std::string general(float value) const;

    /// Short date and long time, in local time, to the second.
    virtual std::string dateTimeText(DateTime moment) const = 0;

    /// The moment that a text in the form of dateTimeText names, if any. A local time that a change of the clocks
    /// repeats or skips gives the later of its two readings.
    virtual std::optional<DateTime> parseDateTime(std::string_view text) const = 0;

private:
    std::string oneDecimal(double value, int significantDigits) const;
    const std::string& nonFiniteSymbol(double value) const;

    NumberSymbols symbols;
};

} // namespace platform
