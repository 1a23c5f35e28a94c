/*
 * Writes numbers with a culture's own signs and separators. Fractional numbers become a Decimal,
 * which first rounds them to the digits that their type can be relied on for, then to the places
 * wanted. That first step hides binary error: the double 0.15 lies just below its name, yet
 * becomes 0.15 again and is written with one decimal as 0.2.
 */
#include "platform/services/Culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

/// A finite magnitude as decimal digits, rounded half up.
class Decimal {
public:
    Decimal(double magnitude, int significantDigits) {
        // The library rounds the digit that decides our own rounding. Only a 5 there can have come from the other
        // side of the half, and only then is the exact expansion worth its cost.
        read(magnitude, significantDigits);
        // For instance, 1.23456749 is read to eight digits as 1.2345675 and would round up to
        // 1.234568. Read exactly, its eighth digit is 4, and the result is 1.234567.
        if (digits[significantDigits] == 5)
            read(magnitude, exactPrecision);
        roundAt(exponent - significantDigits + 1);
    }

    /// The power of ten of the first digit.
    int highestPlace() const { return exponent; }
    /// The power of ten of the last digit that is not 0.
    int lowestPlace() const { return exponent - count + 1; }
    bool isZero() const { return count == 0; }

    /// Drops the digits below the given power of ten.
    void roundAt(int place) {
        // This digit must be read before the count is cut, as digitAt gives 0 for anything beyond
        // the count.
        const bool roundUp = digitAt(place - 1) >= 5;
        count = std::clamp(exponent - place + 1, 0, count);
        // When rounding up, trailing nines would turn into zeros and carry, so they are dropped;
        // otherwise trailing zeros are. Either way the last digit kept ends up other than 0, as
        // lowestPlace promises.
        while (count > 0 && digits[count - 1] == (roundUp ? 9 : 0))
            --count;
        if (!roundUp)
            return;
        // Either every digit was a nine or none was kept, so a 1 appears one place higher: to one
        // decimal, 9.96 becomes 10 and 0.06 becomes 0.1.
        if (count == 0) {
            digits[count++] = 0;
            ++exponent;
        }
        ++digits[count - 1];
    }

    void appendPlaces(std::string& text, int from, int downTo) const {
        for (int place = from; place >= downTo; --place)
            text += static_cast<char>('0' + digitAt(place));
    }

private:
    static constexpr int exactPrecision = 767; // no double has more significant digits

    int digitAt(int place) const {
        const int index = exponent - place;
        return index >= 0 && index < count ? digits[index] : 0;
    }

    void read(double magnitude, int precision) {
        std::array<char, exactPrecision + 16> text; // "d.ddde+xx"
        const char* end =
            std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, precision)
                .ptr;
        // The exact expansion is cut off here, not rounded, so the deciding digit is the true one.
        count = std::min(precision + 1, static_cast<int>(digits.size()));
        for (int i = 0; i < count; ++i)
            digits[i] = text[i == 0 ? 0 : i + 1] - '0';
        // The first digit, the point, the decimals and the "e" come before the sign. A plus must
        // be skipped because from_chars doesn't accept one.
        const char* sign = &text[precision + 3];
        std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
    }

    std::array<int, doubleDigits + 1> digits{};
    int count = 0;
    int exponent = 0;
};

} // namespace

std::string Culture::whole(int value) const {
    // Replacing the sign in the text avoids negating the value, which would overflow for the
    // lowest int.
    std::string text = std::to_string(value);
    if (value < 0)
        text.replace(0, 1, symbols.negativeSign);
    return text;
}

std::string Culture::oneDecimal(double value) const { return oneDecimal(value, doubleDigits); }

std::string Culture::oneDecimal(float value) const { return oneDecimal(static_cast<double>(value), floatDigits); }

std::string Culture::oneDecimal(double value, int significantDigits) const {
    if (!std::isfinite(value))
        return nonFiniteSymbol(value);

    Decimal decimal(std::abs(value), significantDigits);
    decimal.roundAt(-1);

    std::string text;
    // The sign is decided after rounding, so that -0.04 becomes 0.0 without a minus.
    if (value < 0 && !decimal.isZero())
        text = symbols.negativeSign;
    decimal.appendPlaces(text, std::max(decimal.highestPlace(), 0), 0);
    text += symbols.decimalSeparator;
    decimal.appendPlaces(text, -1, -1);
    return text;
}

std::string Culture::general(float value) const {
    if (!std::isfinite(value))
        return nonFiniteSymbol(value);
    if (value == 0)
        return "0";

    const Decimal decimal(std::abs(value), floatDigits);
    const int exponent = decimal.highestPlace();
    // The exponent is that of the rounded number. 12345678 has exponent 7 and becomes
    // 1.234568E+07; 0.00012 has -4 and is written out, while 0.000012 becomes 1.2E-05.
    const bool scientific = exponent >= floatDigits || exponent < -4;
    const int unitPlace = scientific ? exponent : 0;

    std::string text = value < 0 ? symbols.negativeSign : "";
    // Below 1 this starts at the units, which hold no digit and give the leading 0. A whole number
    // has no digit below them and gets no separator.
    decimal.appendPlaces(text, std::max(exponent, unitPlace), unitPlace);
    if (decimal.lowestPlace() < unitPlace) {
        text += symbols.decimalSeparator;
        decimal.appendPlaces(text, unitPlace - 1, decimal.lowestPlace());
    }
    if (scientific) {
        text += exponent < 0 ? "E-" : "E+";
        text += std::abs(exponent) < 10 ? "0" : "";
        text += std::to_string(std::abs(exponent));
    }
    return text;
}

const std::string& Culture::nonFiniteSymbol(double value) const {
    if (std::isnan(value))
        return symbols.notANumber;
    return value > 0 ? symbols.positiveInfinity : symbols.negativeInfinity;
}

} // namespace platform
