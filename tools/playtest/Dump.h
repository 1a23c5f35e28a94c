#pragma once

#include "platform/scene/Scene.h"

#include <string>

namespace tools {

/// One line of JSON: for each object its visibility and rectangle, a label's text and a control's interactable flag.
std::string dump(const platform::Scene& scene);

} // namespace tools
