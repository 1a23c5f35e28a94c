/*
 * Builds the closed dialog in which the player can watch a rewarded advertisement and work the
 * banner. Layout goes into the dialog's sheet, while the behaviour lies in two advertising
 * components that receive their buttons as scene values instead of through bind. The rewarded one
 * and the score are pointed at each other here.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/Tuning.h"
#include "Assets/Scripts/Advertising/BannerAdExample1.h"
#include "Assets/Scripts/Advertising/RewardedAdsButton.h"
#include "Assets/Scripts/Economy/Rules.h"

namespace game {

void buildAdPanel(Object& parent, const Cast& cast) {
    const Dialog dialog(parent, "adPanel", "Golden boost", 540, "closeAdPanel");
    // The Dialog is only a local bundle of references, so the address of the panel it refers to
    // stays good after this function returns.
    cast.panels.adPanel = &dialog.panel;
    bind(dialog.close, cast.panels, &openSettings::closeAdPanel);
    Object& sheet = dialog.sheet;

    addPicture(sheet, {20, 20, 360, 200}, "Tutorial/boost");
    // Cast sets the score's adTimer from the same boostSeconds, which keeps this promise in step
    // with it.
    addText(sheet, {20, 232, 360, 36}, {platform::Typeface::Bold, 22, theme::ink, Align::Centre},
            "Production ×" + std::to_string(rules::boostFactor) + " for " + cast.plain(tuning::boostSeconds) +
                " seconds");
    addText(sheet, {20, 268, 360, 52}, theme::paragraph,
            "Watch an advertisement to its end.\nWatching another restarts the time.");

    auto& rewarded =
        sheet.addChild("rewardedAdsButton")
            .add<RewardedAdsButton>(RewardedAdsButton::SceneValues{
                .showAdButton = &addButton(sheet, "showAdButton", {50, 330, 300, 66}, "watch", "Watch advertisement"),
                .androidAdUnitId = tuning::rewardedAdUnit});
    rewarded.score = &cast.score;
    cast.score.rewardedAdsButton = &rewarded;

    addFlourish(sheet, 418);
    addText(sheet, {20, 434, 360, 26}, theme::name.aligned(Align::Centre), "The banner at the bottom");
    // Three buttons of 120 with gaps of 3 run from 17 to 383, leaving 17 on either side of the 400
    // wide sheet.
    sheet.add<BannerAdExample>(BannerAdExample::SceneValues{
        .loadBannerButton = &addButton(sheet, "_loadBannerButton", {17, 466, 120, 58}, "load", "Load"),
        .showBannerButton = &addButton(sheet, "_showBannerButton", {140, 466, 120, 58}, "show", "Show"),
        .hideBannerButton = &addButton(sheet, "_hideBannerButton", {263, 466, 120, 58}, "hide", "Hide")});
}

} // namespace game
