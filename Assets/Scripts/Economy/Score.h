#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace game {

class AutoSave;
class Buildings;
class InterstitialAdExample;
class openSettings;
class RewardedAdsButton;
class royalUpgrades;
class Stats;
class Upgrades;

/// The hub of the economy. Each frame it works out the production and adds it to the gold; it also runs the boost
/// and the decree, calls for interstitials, carries out ascensions and pays for the time away.
///
/// Every sum and product is in single precision and in the grouping written, so that all devices agree to the bit.
class Score : public platform::Component {
public:
    // clang-format off
    float mainScore{};              ///< gold
    float scorePerSecond{};
    float clickScore{};             ///< gold for one tap
    float royalPoints{};            ///< what an ascension would grant now
    float royalPointsAcquired{};    ///< spendable
    float royalPointsController{};  ///< lifetime, never spent
    float royalUpgradeMultiplier{}; ///< this and the next are set at the end of a step, and count from the next one
    float royalDecreeMultiplier{};
    float royalDecreeTimer{};       ///< seconds left

    Buildings*           buildings{};
    Upgrades*            upgrades{};
    game::Stats*         Stats{};
    RewardedAdsButton*   rewardedAdsButton{};
    AutoSave*            autoSave{};
    game::royalUpgrades* royalUpgrades{};

    int   adMultiplier = 1;
    int   buildingsBeforeAd{};
    int   upgradesBeforeAd{};
    float adMultiplierTime{};       ///< seconds of boost left
    float adTimer{};                ///< the length of one boost

    platform::Object*            goldVFX{};
    game::openSettings*          openSettings{};
    game::InterstitialAdExample* InterstitialAdExample{};
    // clang-format on

    /// The reward of an advertisement watched to its end: starts the boost, or restarts it at its full length.
    void adSucess();

    /// Ends the run, whatever it has earned, and saves the new one.
    void royalAscencion();

    /// Pays for the time since the last save. Throws a StepError when the stored time can't be read.
    void CalculateOfflineProgress();
    /// Grants the offline gold for that many seconds; nothing when the clock was set back.
    void CalculateProduction(double secondsPassed, platform::TimeSpan timeDifference);

    void zeroChecker() {}

private:
    void onCreate() override;
    void onFrame() override;

    float production() const;
    void countDownBoost();
    void requestAdWhenDue(int& counter, int restartAt, std::string_view counterKey);
    void countDownDecree();
    void resetRun();
    /// Whether the save succeeded.
    bool saveRoyalAscencion();
    platform::Routine LateStart();
    std::string FormatNumber(double number) const;

    // Addends of the formulas, which never change: one for each kind's upgrade factor, then those of the base
    // factor and the tap value.
    int zeroSaver1{}, zeroSaver2{}, zeroSaver3{}, zeroSaver4{}, zeroSaver5{};
    int zeroSaver6{}, zeroSaver7{}, zeroSaver8{}, zeroSaver9{}, zeroSaver10{};
    int zeroSaver11 = 1, zeroSaver12 = 1, zeroSaver13 = 1;

    std::string lastRunsExitTime; ///< as stored; a save in the first frames writes over it before it is paid for
    platform::DateTime exitTime{};
    platform::DateTime currentTime{};
    platform::TimeSpan timeDifference{};
};

} // namespace game
