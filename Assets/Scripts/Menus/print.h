#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace game {

/// A developer's key: Space saves a screenshot. The numbers start again at 1 in every run.
class print : public platform::Component {
public:
    std::string fileName;
    int superSize = 1;

private:
    void onFrame() override;

    int number = 1;
};

} // namespace game
