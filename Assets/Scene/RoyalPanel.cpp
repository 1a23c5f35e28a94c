/*
 * Builds the closed dialog that explains an ascension and starts it. The HUD keeps the figure of
 * points due up to date through the label handed to it, while the rest is fixed text, with its
 * amounts formatted once as the scene is built. The ascend button calls the score directly.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scripts/Economy/Rules.h"

namespace game {

void buildRoyalPanel(Object& parent, const Cast& cast) {
    const Dialog dialog(parent, "royalPanel", "Royal ascension", 650, "closeRoyalPanel");
    cast.panels.royalPanel = &dialog.panel;
    bind(dialog.close, cast.panels, &openSettings::closeRoyalPanel);
    Object& sheet = dialog.sheet;

    addPicture(sheet, {74, 14, 252, 140}, "Tutorial/ascend");
    Object& due = addBox(sheet, {20, 162, 360, 76}, theme::royalCard);
    addText(due, {10, 7, 340, 24}, theme::caption.coloured(theme::white).aligned(Align::Centre), "Ascending now earns");
    cast.hud.royalPointsText =
        addLabel(due, "royalPointsText", {10, 30, 340, 40}, theme::goldFigure.aligned(Align::Centre));

    // Only the gold per point is taken from the rules; the rest of this text describes the score's
    // behaviour in words and must be kept true by hand.
    addText(sheet, {20, 244, 360, 74}, theme::paragraph,
            "One point for every " + cast.amount(rules::goldPerRoyalPoint) +
                " gold of this run, offline gold aside. All production is multiplied by your lifetime points, spent or "
                "not.");

    constexpr platform::TextStyle smallPrint = theme::note.coloured(theme::white);
    Object& warning = addBox(sheet, {20, 326, 360, 238}, theme::warningCard);
    addIcon(warning, {36, 46}, 44, "warning");
    addText(warning, {70, 10, 276, 72}, {platform::Typeface::Bold, 18, theme::white, Align::Left, true},
            "Ascending to less than one lifetime point lowers your production for good.");
    // Asks for 1.1 and not 1, because a rounded figure of one can stand for slightly less, and a
    // factor below 1 lowers production: 0.5 points make 100 gold into 50.
    addText(warning, {16, 88, 330, 62}, smallPrint,
            "Half a point halves it, and a sliver of one all but stops it. The figure above is rounded: before your "
            "first ascension, wait for " +
                cast.amount(1.1f) + " Points.");
    addText(warning, {16, 162, 330, 62}, smallPrint,
            "An ascension resets your gold, buildings, upgrades and statistics at once, and can't be undone. Royal "
            "points and royal upgrades stay.");

    // No further question follows this tap; opening the dialog is the only step before it.
    bind(addButton(sheet, "royalAscencion", {60, 574, 280, 66}, "crown", "Ascend"), cast.score, &Score::royalAscencion);
}

} // namespace game
