/*
 * Sets the scale of both arrows from one sine of the scene's time, so they swell and shrink
 * together.
 */
#include "Assets/Scripts/View/UIarrows.h"

#include "platform/scene/Scene.h"

#include <cmath>

namespace game {

void UIarrows::onFrame() {
    // The sine swings between -1 and 1, so the size runs from 0.8 to 1.2.
    const float size = 1 + 0.2f * std::sin(2 * static_cast<float>(scene().timeSinceStart()));
    require(arrow1, "arrow1").scale = {size, size, size};
    require(arrow2, "arrow2").scale = {size, size, size};
}

} // namespace game
