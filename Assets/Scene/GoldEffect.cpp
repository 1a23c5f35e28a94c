#include "Assets/Scene/Builders.h"
#include "Assets/Scripts/Economy/Rules.h"
#include "platform/scene/EveryFrame.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace game {
namespace {

/// Coins and sparks that drift down over the town. Their places follow from the time alone.
void addShower(Object& effect) {
    constexpr int dropCount = 22;
    constexpr float dropSize = 20;

    Object& shower = effect.addChild("goldShower");
    for (int i = 0; i < dropCount; ++i)
        addPicture(shower, {0, 0, dropSize, dropSize}, i % 3 == 0 ? "Hud/spark" : "Hud/small_coin");

    shower.add<platform::EveryFrame>([&effect, &shower] {
        if (!effect.isActive())
            return;
        const double time = shower.scene().timeSinceStart();
        const double fall = effect.size.y + dropSize;
        double i = 0;
        for (Object* drop : shower.children()) {
            // Multiples of irrational numbers scatter evenly, and never line up.
            const double lane = std::fmod(++i * 0.618034, 1);
            const double speed = 90 + 70 * std::fmod(i * 0.414214, 1);
            drop->position.x = static_cast<float>(lane * (effect.size.x - dropSize) + 8 * std::sin(1.5 * time + i));
            drop->position.y = static_cast<float>(std::fmod(speed * time + i * 0.754878 * fall, fall) - dropSize);
        }
    });
}

} // namespace

void buildGoldEffect(Object& parent, const Cast& cast) {
    Object& effect = parent.addChild("goldVFX", {0, 0, platform::screenWidth, 850});
    effect.add<platform::Picture>("Hud/gold_glow");
    addShower(effect);

    // Between the top bar and the pages, so that it shows on all of them.
    Label& notice = *addLabel(effect, "boostChip", {232, 77, 212, 25}, theme::figure.aligned(Align::Centre));
    notice.setText("Boost: production ×" + std::to_string(rules::boostFactor));
    notice.chip = Label::Chip{
        .box = {theme::gold, theme::ink, theme::line, 12}, .padding = {10, 2}, .iconSize = 20, .icon = "Icons/boost"};
    // Unlike the gold, it belongs to the HUD and is hidden with it.
    effect.add<platform::EveryFrame>(
        [&notice, &panels = cast.panels] { notice.object().setActive(panels.scoreTab->isActive()); });

    effect.setActive(false);
    cast.score.goldVFX = &effect;
}

} // namespace game
