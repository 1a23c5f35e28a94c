#pragma once

#include "Assets/Scripts/Economy/ButtonScore.h"
#include "Assets/Scripts/Economy/Score.h"
#include "Assets/Scripts/Economy/Stats.h"
#include "Assets/Scripts/Menus/openSettings.h"
#include "Assets/Scripts/Persistence/autoSave.h"
#include "Assets/Scripts/View/scoreDisplay.h"
#include "platform/scene/Sound.h"

namespace game {

/// The components that have no place on screen, tuned and wired to each other. The builders of the pages and panels
/// bind their buttons to them, and hand them the labels and objects that they still lack.
struct Cast {
    Cast(platform::Object& root, const platform::Culture& culture);

    /// Points the handlers at the economy.
    void wire(ButtonScore& handlers) const;

    /// A figure for a fixed text: as it is, and in the HUD's suffix format.
    std::string plain(float value) const { return culture.general(value); }
    std::string amount(float value) const;

    const platform::Culture& culture;

    // Components take their steps in the order in which they are added, which is this one.
    Upgrades& upgrades;
    Score& score;
    Stats& stats;
    Buildings& buildings;
    royalUpgrades& royal;
    ButtonScore& buttons;
    AutoSave& autoSave;
    ScoreDisplay& hud;
    openSettings& panels;
    platform::AudioSource& clickSound;
};

} // namespace game
