#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace game {

/// The moment that a stored text names. A text that doesn't parse ends the caller's step with an error.
inline platform::DateTime parseStoredTime(const platform::Culture& culture, const std::string& text) {
    if (const auto moment = culture.parseDateTime(text))
        return *moment;
    throw platform::StepError("The stored text '" + text + "' is not a date and time in the current culture.");
}

} // namespace game
