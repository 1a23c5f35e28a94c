#include "Assets/Scripts/Menus/PageSwiper.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Vec3;

void PageSwiper::onCreate() {
    panelLocation = object().position;
    currentChild = 0;
    _childCount = static_cast<int>(object().children().size());
}

void PageSwiper::onDrag(const platform::Drag& drag) {
    object().position = panelLocation - Vec3{drag.pressPosition.x - drag.position.x, 0, 0};
}

void PageSwiper::onEndDrag(const platform::Drag& drag) {
    const float leftwards = (drag.pressPosition.x - drag.position.x) / screenWidth();
    const int pageBefore = currentChild;
    if (std::abs(leftwards) >= percentThreshold) {
        if (leftwards > 0)
            OnRightArrowClick();
        else if (leftwards < 0)
            OnLeftArrowClick();
    }
    if (currentChild == pageBefore)
        easeToRest();
}

void PageSwiper::SlideToNextPanel() {
    if (currentChild < _childCount - 1)
        slide(+1);
}

void PageSwiper::SlideToNextPanelFromMinusOne() {
    if (currentChild == -1)
        slide(+1);
}

void PageSwiper::SlideToPreviousPanel() {
    if (currentChild > 0)
        slide(-1);
}

void PageSwiper::SlideToPreviousPanelMinusOne() {
    if (currentChild == 0)
        slide(-1);
}

void PageSwiper::OnLeftArrowClick() {
    if (currentChild == 0)
        SlideToPreviousPanelMinusOne();
    else
        SlideToPreviousPanel();
}

void PageSwiper::OnRightArrowClick() {
    if (currentChild == -1)
        SlideToNextPanelFromMinusOne();
    else
        SlideToNextPanel();
}

void PageSwiper::slide(int pages) {
    // From the last resting place, not from where a move has got to, so that pages stay exactly a screen apart.
    panelLocation.x -= static_cast<float>(pages) * screenWidth();
    currentChild += pages;
    easeToRest();
}

// Earlier moves run on. All take the same time, so this one ends last and decides where the pages rest.
void PageSwiper::easeToRest() { startRoutine(SmoothMove(object().position, panelLocation, easing)); }

float PageSwiper::screenWidth() const { return static_cast<float>(services().screen.width()); }

platform::Routine PageSwiper::SmoothMove(Vec3 startPos, Vec3 endPos, float seconds) {
    for (float t = 0; t <= 1;) {
        t += frameTime() / seconds;
        const float h = std::clamp(t, 0.0f, 1.0f);
        const float s = std::clamp(3 * (h * h) - 2 * (h * h * h), 0.0f, 1.0f);
        // The sum can miss the end by a rounding error, which would leave the page askew.
        object().position = s < 1 ? startPos + (endPos - startPos) * s : endPos;
        co_await platform::nextFrame();
    }
}

} // namespace game
