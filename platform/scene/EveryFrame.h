#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <utility>

namespace platform {

/// A per-frame step too small for a class of its own, such as a look that follows some state.
class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void()> step) : step(std::move(step)) {}

private:
    void onFrame() override { step(); }

    std::function<void()> step;
};

} // namespace platform
