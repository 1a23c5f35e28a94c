#pragma once

#include "platform/services/Culture.h"

#include <string>

namespace game {

/// An amount as the player reads it: divided by the largest power of 1000 that it reaches, with one decimal and that
/// power's suffix. The suffix is chosen before the rounding, so 999,999 reads 1000.0k.
std::string FormatNumber(const platform::Culture& culture, double number);

} // namespace game
