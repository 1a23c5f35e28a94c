#pragma once

#include "platform/services/Culture.h"

#include <clocale>
#include <ctime>
#include <memory>
#include <type_traits>

namespace platform {

/// The culture of one of the C library's locales, or the invariant one where there is no such locale.
///
/// Offline gold depends on reading back the time that the game wrote. Some locales write times that they can't
/// read, or that lose the afternoon; a moment that would not come back is written in the invariant pattern.
class SystemCulture : public Culture {
public:
    /// The empty name stands for the user's own locale.
    explicit SystemCulture(const char* localeName = "");

    std::string dateTimeText(DateTime moment) const override;
    std::optional<DateTime> parseDateTime(std::string_view text) const override;

private:
    struct FreeLocale {
        void operator()(locale_t locale) const { freelocale(locale); }
    };
    using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, FreeLocale>;

    static NumberSymbols symbolsOf(const char* localeName);
    std::string textOf(const std::tm& local) const;

    Locale invariantLocale;
    Locale ownLocale; ///< empty when the culture is the invariant one
};

} // namespace platform
