#include "platform/system/SystemCulture.h"

#include <langinfo.h>

#include <array>
#include <tuple>

namespace platform {
namespace {

constexpr const char* ownPattern = "%x %X";
constexpr const char* invariantPattern = "%m/%d/%Y %H:%M:%S";

std::string write(std::tm time, const char* pattern, locale_t locale) {
    // Some locales end their time with the zone's name, which the game's texts go without.
    time.tm_zone = "";
    time.tm_isdst = -1;
    std::array<char, 256> buffer{};
    std::string text(buffer.data(), strftime_l(buffer.data(), buffer.size(), pattern, &time, locale));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::optional<std::tm> read(const std::string& text, const char* pattern, locale_t locale) {
    std::tm time{};
    const char* rest = strptime_l(text.c_str(), pattern, &time, locale);
    if (!rest || *rest != '\0')
        return std::nullopt;
    return time;
}

long utcOffsetAt(std::time_t second) {
    std::tm local{};
    localtime_r(&second, &local);
    return local.tm_gmtoff;
}

/// The moment of a local time, given in seconds as if it were UTC. A time that a change of the clocks repeats or
/// skips has two readings, and the later one pays for no hour that may not have passed. Left to mktime, the choice
/// would depend on what it was asked before.
DateTime momentOf(std::time_t local) {
    constexpr std::time_t day = 24 * 60 * 60;
    const long before = utcOffsetAt(local - day);
    const long after = utcOffsetAt(local + day);
    const bool hasChanged = utcOffsetAt(local - after) == after;
    return DateTime(std::chrono::seconds(local - (hasChanged ? after : before)));
}

auto fieldsOf(const std::tm& t) { return std::tie(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec); }

bool isPlainC(locale_t locale) {
    return std::string_view(nl_langinfo_l(D_T_FMT, locale)) == "%a %b %e %H:%M:%S %Y" &&
           std::string_view(nl_langinfo_l(D_FMT, locale)) == "%m/%d/%y";
}

} // namespace

SystemCulture::SystemCulture(const char* localeName)
    : Culture(symbolsOf(localeName)), invariantLocale(newlocale(LC_TIME_MASK, "C", nullptr)),
      ownLocale(newlocale(LC_TIME_MASK, localeName, nullptr)) {
    if (ownLocale && isPlainC(ownLocale.get()))
        ownLocale.reset();
    tzset();
}

std::string SystemCulture::dateTimeText(DateTime moment) const {
    const std::time_t second = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    localtime_r(&second, &local);
    return textOf(local);
}

std::string SystemCulture::textOf(const std::tm& local) const {
    if (ownLocale) {
        std::string text = write(local, ownPattern, ownLocale.get());
        const auto readBack = read(text, ownPattern, ownLocale.get());
        if (readBack && fieldsOf(*readBack) == fieldsOf(local))
            return text;
    }
    return write(local, invariantPattern, invariantLocale.get());
}

std::optional<DateTime> SystemCulture::parseDateTime(std::string_view text) const {
    const auto parseAs = [&](const char* pattern, const Locale& locale) -> std::optional<DateTime> {
        auto local = locale ? read(std::string(text), pattern, locale.get()) : std::nullopt;
        // Where the pattern has a full year, the C library would take another culture's "27" for the year 27.
        if (!local || local->tm_year + 1900 < 1000)
            return std::nullopt;
        // It would also take the 31st of February, or another culture's day for the month. Setting the date right
        // by the calendar and writing it again shows whether it is really what the text says.
        const std::time_t seconds = timegm(&*local);
        return textOf(*local) == text ? std::optional(momentOf(seconds)) : std::nullopt;
    };
    const auto moment = parseAs(ownPattern, ownLocale);
    return moment ? moment : parseAs(invariantPattern, invariantLocale);
}

NumberSymbols SystemCulture::symbolsOf(const char* localeName) {
    // Of all the symbols, a C locale defines only the separator for plain numbers.
    NumberSymbols symbols;
    if (const Locale locale{newlocale(LC_NUMERIC_MASK, localeName, nullptr)})
        symbols.decimalSeparator = nl_langinfo_l(RADIXCHAR, locale.get());
    return symbols;
}

} // namespace platform
