/*
 * Builds the tutorial dialog, whose pages lie on top of each other in one sheet. The lessons
 * function composes the texts, and the builder turns each into a section and gives it to
 * TutorialMenu, which the two arrows then drive. Figures in the texts are formatted from the
 * tuning and rules constants, so they follow a change of balance without an edit here.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/Tuning.h"
#include "Assets/Scripts/Economy/Rules.h"
#include "Assets/Scripts/Menus/TutorialMenu.h"

#include <cmath>

namespace game {
namespace {

struct Lesson {
    const char* picture;
    const char* heading;
    // Owns its characters, unlike the two pointers above, because the text is joined together at
    // run time. The pointers refer to literals, which live as long as the program.
    std::string text;
};

// The order of the entries is the reading order. The price rise is rounded because 1.18 has no
// exact float value: (1.18 - 1) * 100 comes out slightly below 18. Line breaks are set by hand to
// suit the width of the text area, so a longer figure may call for new ones.
std::vector<Lesson> lessons(const Cast& cast) {
    const tuning::Kind& first = tuning::kinds.front();
    return {
        {"Tutorial/tap", "Tap for gold",
         "Tap the great coin in the town square. Its ribbon shows what one tap earns.\n\n" + cast.plain(first.price) +
             " gold buys your first " + std::string(first.name) + "."},
        {"Tutorial/pages", "Turn the pages",
         "Swipe sideways, or tap the arrows. To the right lie your buildings, upgrades and royal court; to the left, "
         "your statistics.\n\nThe eye at the top hides them all,\nto show off your town."},
        {"Tutorial/build", "Build and upgrade",
         "Buildings earn GPS: gold per second.\nEach costs " +
             cast.plain(std::round((tuning::buildingPriceMultiplier - 1) * 100)) +
             "% more than the last of its kind.\n\nAn upgrade multiplies a kind's GPS by " +
             cast.plain(tuning::upgradeFactor) + ".\nEach Tap upgrade adds " +
             cast.plain(tuning::clickUpgradeShare * 100) + "% of your\ntotal GPS to every tap."},
        {"Tutorial/boost", "Call a boost",
         "Tap the lightning at the top and watch an advertisement to its end.\n\nYour production is then "
         "multiplied\nby " +
             std::to_string(rules::boostFactor) + " for " + cast.plain(tuning::boostSeconds) + " seconds."},
        {"Tutorial/ascend", "Ascend, but not too soon",
         "Ascending starts your run afresh. It pays\na royal point for every " + cast.amount(rules::goldPerRoyalPoint) +
             " gold\nof the run, offline gold aside.\n\nLifetime points multiply your production, "
             "so less than one point lowers it."},
    };
}

} // namespace

void buildTutorialPanel(Object& parent, const Cast& cast) {
    constexpr float height = 516;
    // The lesson text ends at 270 + 166 = 436, which leaves 6 units above the arrows.
    constexpr float arrowsY = 442;

    const Dialog dialog(parent, "tutorialPanel", "How to play", height, "closeTutorialPanel");
    cast.panels.tutorialPanel = &dialog.panel;
    bind(dialog.close, cast.panels, &openSettings::closeTutorialPanel);
    auto& menu = dialog.panel.add<TutorialMenu>();

    // The whole list is made first because each page needs the total for its "1 of 5" line.
    const std::vector<Lesson> all = lessons(cast);
    for (const Lesson& lesson : all) {
        // Counts the sections stored so far, so the push_back at the end of the loop must stay the
        // only one per lesson. The first pass finds none and gives 1.
        const std::string number = std::to_string(menu.sections.size() + 1);
        // Every section has the same rectangle, so more than one active at once would overlap.
        Object& section = dialog.sheet.addChild("section" + number, {0, 0, Dialog::width, height});
        addPicture(section, {20, 20, 360, 200}, lesson.picture);
        addText(section, {20, 232, 360, 36}, theme::heading.aligned(Align::Centre), lesson.heading);
        addText(section, {20, 270, 360, 166}, theme::paragraph, lesson.text);
        addText(section, {140, arrowsY, 120, 56}, theme::detail.aligned(Align::Centre),
                number + " of " + std::to_string(all.size()));
        menu.sections.push_back(&section);
    }

    // The arrows belong to the sheet, not to a section, so one pair serves all the pages. They
    // span 17 to 117 and 283 to 383, with the page count between them at 140 to 260.
    Button& back = addButton(dialog.sheet, "backArrow", {17, arrowsY, 100, 60}, "back");
    Button& next = addButton(dialog.sheet, "nextArrow", {283, arrowsY, 100, 60}, "next");
    bind(back, menu, &TutorialMenu::PreviousSection);
    bind(next, menu, &TutorialMenu::NextSection);
    menu.backArrow = &back.object();
    menu.nextArrow = &next.object();
}

} // namespace game
