/*
 * Steps through the tutorial's sections. Both arrow handlers check the bounds and then go through
 * goTo, which sets the index before the sections and arrows are refreshed from it.
 */
#include "Assets/Scripts/Menus/TutorialMenu.h"

#include "platform/scene/Object.h"

namespace game {

void TutorialMenu::onCreate() { goTo(0); }

void TutorialMenu::NextSection() {
    log().info("Next button clicked");
    if (currentSection < lastSection())
        goTo(currentSection + 1);
}

void TutorialMenu::PreviousSection() {
    if (currentSection > 0)
        goTo(currentSection - 1);
}

void TutorialMenu::goTo(int section) {
    currentSection = section;
    UpdateSections();
    UpdateButtons();
}

void TutorialMenu::UpdateSections() {
    for (int i = 0; i <= lastSection(); ++i)
        require(sections[i], "sections").setActive(i == currentSection);
}

void TutorialMenu::UpdateButtons() {
    require(backArrow, "backArrow").setActive(currentSection > 0);
    // With no sections lastSection() is -1, so both arrows are hidden.
    require(nextArrow, "nextArrow").setActive(currentSection < lastSection());
}

} // namespace game
