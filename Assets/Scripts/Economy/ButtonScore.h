#pragma once

#include "Assets/Scripts/Economy/Buildings.h"
#include "Assets/Scripts/Economy/Upgrades.h"
#include "Assets/Scripts/Economy/royalUpgrades.h"
#include "platform/scene/Sound.h"

namespace game {

class Stats;

/// The player's side of the economy: the handlers of the tap button and of every buy button.
/// A purchase that the player can't afford changes nothing.
class ButtonScore : public platform::Component {
public:
    Score* score{};
    Buildings* buildings{};
    Stats* stats{};
    Upgrades* upgrades{};
    platform::AudioSource* clickSound{};
    royalUpgrades* royal{};

    /// The tap.
    void addScore();

    void buyBuilding1() { buyBuilding(buildingKinds[0]); }
    void buyBuilding2() { buyBuilding(buildingKinds[1]); }
    void buyBuilding3() { buyBuilding(buildingKinds[2]); }
    void buyBuilding4() { buyBuilding(buildingKinds[3]); }
    void buyBuilding5() { buyBuilding(buildingKinds[4]); }
    void buyBuilding6() { buyBuilding(buildingKinds[5]); }
    void buyBuilding7() { buyBuilding(buildingKinds[6]); }
    void buyBuilding8() { buyBuilding(buildingKinds[7]); }
    void buyBuilding9() { buyBuilding(buildingKinds[8]); }
    void buyBuilding10() { buyBuilding(buildingKinds[9]); }

    void buyUpgrade1() { buyUpgrade(upgradeKinds[0]); }
    void buyUpgrade2() { buyUpgrade(upgradeKinds[1]); }
    void buyUpgrade3() { buyUpgrade(upgradeKinds[2]); }
    void buyUpgrade4() { buyUpgrade(upgradeKinds[3]); }
    void buyUpgrade5() { buyUpgrade(upgradeKinds[4]); }
    void buyUpgrade6() { buyUpgrade(upgradeKinds[5]); }
    void buyUpgrade7() { buyUpgrade(upgradeKinds[6]); }
    void buyUpgrade8() { buyUpgrade(upgradeKinds[7]); }
    void buyUpgrade9() { buyUpgrade(upgradeKinds[8]); }
    void buyUpgrade10() { buyUpgrade(upgradeKinds[9]); }
    void buyClickScore();

    /// These lock the button on this component's own object, and only that lock prevents a second purchase.
    void buyRoyalUpgrade1() { buyRoyalUpgrade(royalUpgradeKinds[0]); }
    void buyRoyalUpgrade2() { buyRoyalUpgrade(royalUpgradeKinds[1]); }
    void buyRoyalUpgrade3() { buyRoyalUpgrade(royalUpgradeKinds[2]); }

private:
    struct Tally;

    void onCreate() override;

    void buyBuilding(const BuildingKind& kind);
    void buyUpgrade(const UpgradeKind& kind);
    void buyRoyalUpgrade(const RoyalUpgradeKind& kind);
    template <class PriceRule>
    void buyWithGold(int& owned, float& price, const Tally& tally, PriceRule priceAt);
};

} // namespace game
