/*
 * Builds the statistics page: a board with one label for the run's figures, and below it a card
 * that shows how the town grows. The board, card and label are stored in cast for use after the
 * build. The card takes its sample tiles from townPlan and its captions from rules::townTiers.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/TownPlan.h"
#include "Assets/Scripts/Economy/Rules.h"

#include <algorithm>

namespace game {
namespace {

/// The houses' five tiles in a row, each above the count that brings it.
void addTierExamples(Object& card, float groundY) {
    constexpr float columnWidth = 78;
    // The card is 406 wide, so this starts at 203 - 156 = 47 and the middle column falls on 203.
    float centre = card.size.x / 2 - 2 * columnWidth;
    for (const int tier : rules::townTiers) {
        // The result is dereferenced unchecked, so townPlan must hold a plot of kind 1 for each
        // tier.
        const TilePlot& plot = *std::find_if(townPlan.begin(), townPlan.end(),
                                             [&](const TilePlot& each) { return each.kind == 1 && each.tier == tier; });
        const float width = std::min(plot.rect.w, columnWidth - 2);
        // Keeps the proportions: the terrace of 111 by 83 becomes 76 wide and about 57 high.
        const float height = plot.rect.h * width / plot.rect.w;
        addPicture(card, {centre - width / 2, groundY - height, width, height}, plot.picture());
        addText(card, Rect::around({centre, groundY + 18}, columnWidth, 26), theme::caption.aligned(Align::Centre),
                std::to_string(tier));
        centre += columnWidth;
    }
}

} // namespace

void buildStatsPage(Object& page, const Cast& cast) {
    Object& board = addBoard(page, "statsTab", "Statistics");
    cast.panels.statsTab = &board;
    addIcon(board, {44, 80}, 40, "stats");
    addText(board, {74, 60, 340, 40}, theme::heading, "This run");
    cast.hud.statsText =
        addLabel(board, "statsText", {26, 106, 396, 252}, {.size = 17, .colour = theme::ink, .lineHeight = 2.1f});
    addFlourish(board, 384);

    // A child of the page, not of the board, hence the added board.y: it runs from 516 to 768,
    // above the board's end at 788.
    Object& card = page.addChild("achievementsTab", {22, theme::board.y + 414, 406, 252});
    card.add<platform::Box>(theme::card);
    cast.panels.achievementsTab = &card;
    addIcon(card, {32, 34}, 40, "town");
    addText(card, {62, 14, 330, 40}, theme::heading, "A growing town");
    addText(card, {16, 62, 374, 50}, theme::paragraph.aligned(Align::Left),
            "Each kind of building adds to its district of the town when you own this many:");
    addTierExamples(card, 206);
}

} // namespace game
