#pragma once

#include <string_view>

/// The keys of the preferences store. Players' saves rely on these spellings.
/// The numbered keys stand in the tables of Buildings, Upgrades and royalUpgrades, and the first-open key in Stats.
namespace game::key {

// clang-format off
// Written by every save.
inline constexpr std::string_view mainScore             = "mainScore";
inline constexpr std::string_view royalPoints           = "royalPoints";
inline constexpr std::string_view royalPointsController = "royalPointsController";
inline constexpr std::string_view royalPointsAcquired   = "royalPointsAcquired";
inline constexpr std::string_view totalScore            = "totalScore";
inline constexpr std::string_view totalClicks           = "totalClicks";
inline constexpr std::string_view totalScoreClicks      = "totalScoreClicks";
inline constexpr std::string_view buildingBought        = "buildingBought";
inline constexpr std::string_view upgradesBought        = "upgradesBought";
inline constexpr std::string_view baseUpgrades          = "baseUpgrades";
inline constexpr std::string_view clickUpgrades         = "clickUpgrades";
inline constexpr std::string_view royalDecreeTimer      = "royalDecreeTimer";
inline constexpr std::string_view exitTime              = "ExitTime";

// Written where they change.
inline constexpr std::string_view adBuilding            = "adBuilding";
inline constexpr std::string_view adUpgrade             = "adUpgrade";
inline constexpr std::string_view musicVolume           = "MusicVolumeKey";
inline constexpr std::string_view sfxVolume             = "SFXVolumeKey";
inline constexpr std::string_view masterVolume          = "MasterVolumeKey";
// clang-format on

} // namespace game::key
