/*
 * Saves a numbered screenshot on the frame in which Space goes down.
 */
#include "Assets/Scripts/Menus/print.h"

#include "platform/scene/Scene.h"

namespace game {

void print::onFrame() {
    if (!scene().keyWentDown(platform::Key::Space))
        return;
    const std::string name = fileName + "_" + std::to_string(number) + ".png";
    const bool saved = services().screen.capture(name, superSize);
    // Advances even after a failed capture, so the saved numbers can have gaps.
    ++number;
    if (saved)
        log().info("Screenshot saved to: " + name);
}

} // namespace game
