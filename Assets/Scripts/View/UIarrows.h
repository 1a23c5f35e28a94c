#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Makes the two page arrows pulse in size, as a hint that there is more to either side.
class UIarrows : public platform::Component {
public:
    platform::Object* arrow1{};
    platform::Object* arrow2{};

private:
    void onFrame() override;
};

} // namespace game
