#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Toast.h"

#include <string>

namespace game {

class Buildings;
class royalUpgrades;
class Score;
class Stats;
class Upgrades;

/// Writes the whole game to the preferences store: at an interval, on the key S, on quit and on request.
/// Loading is up to each component of the economy.
class AutoSave : public platform::Component {
public:
    Score* score{};
    Buildings* buildings{};
    Stats* stats{};
    Upgrades* upgrades{};
    platform::Toast* toastNotification{};
    game::royalUpgrades* royalUpgrades{};
    platform::DateTime exitTime{}; ///< of the latest save; offline production counts from it
    float saveInterval = 10;

    /// Whether the game is now durably saved. Either way the log says so.
    bool SaveData();

private:
    void onCreate() override;
    void onFrame() override;
    void onQuit() override;

    platform::Routine SaveDataRoutine();
    void writeGameState();
    std::string summary() const;
};

} // namespace game
