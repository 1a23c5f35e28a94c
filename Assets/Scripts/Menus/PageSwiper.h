#pragma once

#include "platform/ui/Control.h"

namespace game {

/// Slides a row of screen-wide pages, its object's children, sideways: one page for each swipe or arrow tap.
/// Page 0 is where the object starts; page -1 shows whatever lies to the left of it.
class PageSwiper : public platform::Component, public platform::DragHandler {
public:
    float percentThreshold = 0.2f; ///< the share of the screen's width that a swipe must cover
    float easing = 0.5f;           ///< seconds for each move
    int _childCount{};

    void onDrag(const platform::Drag& drag) override;
    void onEndDrag(const platform::Drag& drag) override;

    /// Each slide does nothing where it doesn't apply.
    void SlideToNextPanel();
    void SlideToNextPanelFromMinusOne();
    void SlideToPreviousPanel();
    void SlideToPreviousPanelMinusOne();

    void OnLeftArrowClick();
    void OnRightArrowClick();

private:
    void onCreate() override;

    void slide(int pages);
    void easeToRest();
    float screenWidth() const;
    platform::Routine SmoothMove(platform::Vec3 startPos, platform::Vec3 endPos, float seconds);

    platform::Vec3 panelLocation; ///< where the object rests on the current page
    int currentChild = 0;
};

} // namespace game
