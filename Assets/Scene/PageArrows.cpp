#include "Assets/Scene/Builders.h"
#include "Assets/Scripts/Menus/PageSwiper.h"
#include "Assets/Scripts/View/UIarrows.h"
#include "platform/scene/EveryFrame.h"

namespace game {
namespace {

constexpr float buttonWidth = 66;

/// The picture is an object of its own, so that the place to tap keeps its size while the arrow pulses.
platform::Picture& addArrow(Object& button, std::string name, std::string picture) {
    const Rect rect = Rect::around({button.size.x / 2, button.size.y / 2}, 44, 44);
    return button.addChild(std::move(name), rect).add<platform::Picture>(std::move(picture));
}

} // namespace

void buildPageArrows(Object& parent, PageSwiper& swiper) {
    Object& row = parent.addChild("pageArrows", theme::arrowRow);
    Object& left = row.addChild("OnLeftArrowClick", {0, 0, buttonWidth, row.size.y});
    Object& right = row.addChild("OnRightArrowClick", {row.size.x - buttonWidth, 0, buttonWidth, row.size.y});
    bind(left.add<Button>(theme::bareButton), swiper, &PageSwiper::OnLeftArrowClick);
    bind(right.add<Button>(theme::bareButton), swiper, &PageSwiper::OnRightArrowClick);

    platform::Picture& leftArrow = addArrow(left, "arrow1", "Hud/arrow_left");
    platform::Picture& rightArrow = addArrow(right, "arrow2", "Hud/arrow_right");
    auto& pulse = row.add<UIarrows>();
    pulse.arrow1 = &leftArrow.object();
    pulse.arrow2 = &rightArrow.object();

    // An arrow fades where there is no further page.
    row.add<platform::EveryFrame>([&] {
        constexpr float faded = 0.35f;
        const float page = -swiper.object().position.x / platform::screenWidth;
        leftArrow.opacity = page < -0.5f ? faded : 1;
        rightArrow.opacity = page > static_cast<float>(swiper._childCount) - 1.5f ? faded : 1;
    });
}

} // namespace game
