/*
 * Builds the bar at the top of the screen, with the gold figures, the decree timer and the buttons
 * that open panels. Labels and objects that change during play are stored in cast.hud and
 * cast.panels, and the buttons call openSettings through bind.
 */
#include "Assets/Scene/Builders.h"

namespace game {
namespace {

/// The four places for buttons, from the left.
Rect buttonPlace(int place) {
    // Places 0 to 3 start at 222, 278, 334 and 390, so the last one ends at 446. The score labels
    // end at 220, just before the first.
    return {222 + theme::controlSize * static_cast<float>(place), 8, theme::controlSize, theme::controlSize};
}

} // namespace

void buildTopBar(Object& parent, const Cast& cast) {
    openSettings& panels = cast.panels;
    Object& bar = parent.addChild("scoreTab", {0, 0, platform::screenWidth, theme::topBarHeight});
    panels.scoreTab = &bar;
    addPicture(bar, {0, 0, platform::screenWidth, 80}, "Hud/top_bar");

    addIcon(bar, {29, 25}, 36, "coin");
    cast.hud.scoreText = addLabel(bar, "scoreText", {54, 5, 166, 40}, theme::goldFigure);
    addText(bar, {13, 44, 112, 22}, theme::detail.coloured(theme::parchment), "Gold per second");
    cast.hud.scorePerSecondText =
        addLabel(bar, "scorePerSecondText", {128, 44, 92, 22}, {platform::Typeface::Bold, 17, theme::white});

    cast.hud.royalDecreeTimer =
        addLabel(bar, "royalDecreeTimer", {10, 77, 212, 25}, theme::figure.coloured(theme::white));
    cast.hud.royalDecreeTimer->chip = Label::Chip{.box = theme::royalCard,
                                                  .padding = {10, 2},
                                                  .iconSize = 20,
                                                  .icon = "Icons/decree",
                                                  .caption = "Royal Decree: "};

    bind(addButton(bar, "openAdPanel", buttonPlace(0), "boost"), panels, &openSettings::openAdPanel);
    bind(addButton(bar, "openTutorialPanel", buttonPlace(1), "help"), panels, &openSettings::openTutorialPanel);
    bind(addButton(bar, "openSettingsPanel", buttonPlace(2), "settings"), panels, &openSettings::openSettingsPanel);

    // Both buttons belong to the parent rather than the bar, so they do not vanish when the bar is
    // switched off. They share one place, and only one of them should be active at a time.
    Button& hide = addButton(parent, "hideUIButton", buttonPlace(3), "hide");
    Button& show = addButton(parent, "showUIButton", buttonPlace(3), "show");
    bind(hide, panels, &openSettings::hideUI);
    bind(show, panels, &openSettings::showUI);
    panels.hideUIButton = &hide.object();
    panels.showUIButton = &show.object();
    // The interface starts out visible, so only the hide button is needed at first.
    show.object().setActive(false);
}

} // namespace game
