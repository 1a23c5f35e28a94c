#pragma once

#include "platform/scene/Scene.h"

namespace game {

inline constexpr const char* title = "Coinshire";
inline constexpr const char* windowIcon = "window_icon";
inline constexpr const char* bakeryAdPicture = "Ads/pie";
inline constexpr const char* courierAdPicture = "Ads/dragon";

/// Fills an empty scene with the whole game; the culture is for the figures in its fixed texts.
/// Returns the layer that is left for an ad service to draw on: above the panels, below the toast.
platform::Object& buildGameScene(platform::Scene& scene, const platform::Culture& culture);

} // namespace game
