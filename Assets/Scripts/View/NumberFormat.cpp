/*
 * Shortens an amount by searching a table of thresholds from the largest down.
 */
#include "Assets/Scripts/View/NumberFormat.h"

#include <array>
#include <string_view>

namespace game {
namespace {

struct Suffix {
    double threshold;
    std::string_view text;
};

// clang-format off
constexpr std::array<Suffix, 20> suffixes{{
    {1e60, "Nd"}, {1e57, "Oc"}, {1e54, "Sed"}, {1e51, "Sxd"}, {1e48, "Qid"},
    {1e45, "Qd"}, {1e42, "Td"}, {1e39, "Dd"},  {1e36, "Ed"},  {1e33, "D"},
    {1e30, "N"},  {1e27, "O"},  {1e24, "Se"},  {1e21, "S"},   {1e18, "Qi"},
    {1e15, "Q"},  {1e12, "T"},  {1e9,  "B"},   {1e6,  "M"},   {1e3,  "k"},
}};
// clang-format on

} // namespace

std::string FormatNumber(const platform::Culture& culture, double number) {
    // The order of the table matters, as the first match wins: 1,500,000 misses 1e9, meets 1e6 and
    // reads 1.5M. Amounts below 1000, negative ones included, match nothing and get no suffix.
    for (const Suffix& suffix : suffixes)
        if (number >= suffix.threshold)
            return culture.oneDecimal(number / suffix.threshold).append(suffix.text);
    return culture.oneDecimal(number);
}

} // namespace game
