#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace game {

/// Shows one section of the tutorial at a time, and each arrow only where there is a section to go to.
class TutorialMenu : public platform::Component {
public:
    std::vector<platform::Object*> sections;
    platform::Object* backArrow{};
    platform::Object* nextArrow{};

    void NextSection();
    void PreviousSection();

private:
    void onCreate() override;

    void goTo(int section);
    void UpdateSections();
    void UpdateButtons();
    int lastSection() const { return static_cast<int>(sections.size()) - 1; }

    int currentSection = 0;
};

} // namespace game
