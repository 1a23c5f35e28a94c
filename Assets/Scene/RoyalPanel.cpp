#include "Assets/Scene/Builders.h"
#include "Assets/Scripts/Economy/Rules.h"

namespace game {

void buildRoyalPanel(Object& parent, const Cast& cast) {
    const Dialog dialog(parent, "royalPanel", "Royal ascension", 650, "closeRoyalPanel");
    cast.panels.royalPanel = &dialog.panel;
    bind(dialog.close, cast.panels, &openSettings::closeRoyalPanel);
    Object& sheet = dialog.sheet;

    addPicture(sheet, {20, 16, 360, 200}, "Tutorial/ascend");
    Object& due = addBox(sheet, {20, 224, 360, 76}, theme::royalCard);
    addText(due, {10, 7, 340, 24}, theme::caption.coloured(theme::white).aligned(Align::Centre), "Ascending now earns");
    cast.hud.royalPointsText =
        addLabel(due, "royalPointsText", {10, 30, 340, 40}, theme::goldFigure.aligned(Align::Centre));

    addText(sheet, {20, 306, 360, 74}, theme::paragraph,
            "One point for every " + cast.amount(rules::goldPerRoyalPoint) +
                " gold produced or tapped in this run. All production is multiplied by your lifetime points, spent or "
                "not.");

    Object& warning = addBox(sheet, {20, 388, 360, 176}, theme::warningCard);
    addIcon(warning, {34, 50}, 44, "warning");
    addText(warning, {66, 10, 284, 80}, {platform::Typeface::Bold, 16, theme::white, Align::Left, true},
            "Ascending with less than one lifetime point lowers your production for good: half a point halves it.");
    addText(warning, {16, 94, 330, 72}, theme::note.coloured(theme::white),
            "An ascension resets your gold, buildings, upgrades and statistics at once, and can't be undone. Royal "
            "points and royal upgrades stay.");

    bind(addButton(sheet, "royalAscencion", {60, 574, 280, 66}, "crown", "Ascend"), cast.score, &Score::royalAscencion);
}

} // namespace game
