/*
 * Creates the game's invisible components under the scene's root, gives them their starting
 * figures and points them at each other. The constructor does this in three stages: the member
 * initialisers add the components, tune sets their numbers, and the rest fills in the pointers
 * between them. Labels, panels and the gold effect are still unset afterwards; the builders supply
 * those.
 */
#include "Assets/Scene/Cast.h"

#include "Assets/Scene/Tuning.h"
#include "Assets/Scripts/Advertising/AdsInitializer.h"
#include "Assets/Scripts/Advertising/InterstitialAdExample.h"
#include "Assets/Scripts/View/NumberFormat.h"

namespace game {
namespace {

// Sets base prices and rates only; the current prices that the pages watch are not touched here.
// The member pointers in buildingKinds and upgradeKinds let one loop reach the separate fields of
// each kind.
void tune(Buildings& buildings, Upgrades& upgrades, Score& score) {
    for (std::size_t i = 0; i < kindCount; ++i) {
        buildings.*buildingKinds[i].baseRate = tuning::kinds[i].goldPerSecond;
        buildings.*buildingKinds[i].basePrice = tuning::kinds[i].price;
        upgrades.*upgradeKinds[i].factor = tuning::upgradeFactor;
        upgrades.*upgradeKinds[i].basePrice = tuning::kinds[i].upgradePrice;
    }
    buildings.multiplier = tuning::buildingPriceMultiplier;
    upgrades.multiplier = tuning::upgradePriceMultiplier;
    upgrades.clickUpgradesBasePrice = tuning::clickUpgradePrice;
    upgrades.clickUpgradesMultiplier = tuning::clickUpgradeShare;
    upgrades.multiplierClick = tuning::clickPriceMultiplier;
    upgrades.baseUpgradesMultiplier = tuning::baseUpgradeFactor;
    upgrades.baseUpgradesBasePrice = tuning::baseUpgradePrice;

    score.adTimer = tuning::boostSeconds;
    score.buildingsBeforeAd = tuning::firstBuildingsBeforeAd;
    score.upgradesBeforeAd = tuning::firstUpgradesBeforeAd;
    // Both royal factors start at 1, the value that leaves a product unchanged.
    score.royalUpgradeMultiplier = 1;
    score.royalDecreeMultiplier = 1;
    score.clickScore = 1; // a tap in the very first frame comes before the first step
}

} // namespace

// Members are initialised in the order of their declaration in Cast.h, whatever the order of this
// list, so the order of steps can only be changed there. The Cast itself lives just as long as
// buildGameScene runs: callbacks that stay in the scene must capture the components, never the
// Cast.
Cast::Cast(platform::Object& root, const platform::Culture& culture)
    : culture(culture), upgrades(root.addChild("upgrades").add<Upgrades>()), score(root.addChild("score").add<Score>()),
      stats(root.addChild("stats").add<Stats>()), buildings(root.addChild("buildings").add<Buildings>()),
      royal(root.addChild("royalUpgrades").add<royalUpgrades>()),
      buttons(root.addChild("buttonScore").add<ButtonScore>()), autoSave(root.addChild("autoSave").add<AutoSave>()),
      hud(root.addChild("scoreDisplay").add<ScoreDisplay>()), panels(root.addChild("openSettings").add<openSettings>()),
      clickSound(root.addChild("clickSound").add<platform::AudioSource>("click")) {
    tune(buildings, upgrades, score);
    autoSave.saveInterval = tuning::saveInterval;

    // Each chain hands one component to all that refer to it. A new pointer field in one of these
    // classes needs its place here too.
    stats.score = buildings.score = autoSave.score = hud.score = &score;
    score.buildings = stats.buildings = autoSave.buildings = hud.buildings = &buildings;
    score.upgrades = buildings.upgrades = autoSave.upgrades = hud.upgrades = &upgrades;
    score.Stats = autoSave.stats = hud.stats = &stats;
    score.royalUpgrades = autoSave.royalUpgrades = hud.royalUpgrades = &royal;
    score.autoSave = &autoSave;
    score.openSettings = &panels;
    panels.clickSound = &clickSound;
    wire(buttons);

    root.addChild("adsInitializer").add<AdsInitializer>(AdsInitializer::SceneValues{.androidGameId = tuning::adGameId});
    score.InterstitialAdExample =
        &root.addChild("InterstitialAdExample").add<InterstitialAdExample>(InterstitialAdExample::SceneValues{});
    root.addChild("music").add<platform::MusicSource>("music");
}

// Kept apart from the constructor because the shared ButtonScore is not the only one: each royal
// offer adds its own and has it wired here. It can be const, as it changes the handlers and not
// the Cast.
void Cast::wire(ButtonScore& handlers) const {
    handlers.score = &score;
    handlers.buildings = &buildings;
    handlers.stats = &stats;
    handlers.upgrades = &upgrades;
    handlers.clickSound = &clickSound;
    handlers.royal = &royal;
}

std::string Cast::amount(float value) const { return FormatNumber(culture, value); }

} // namespace game
