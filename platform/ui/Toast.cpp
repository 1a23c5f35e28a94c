/*
 * Shows a message by filling the label, setting the time to hide and activating the object, then
 * hides it once that time has come or, if allowed, on a tap. Another call of show overwrites text
 * and time, so messages do not queue.
 */
#include "platform/ui/Toast.h"

#include "platform/scene/Scene.h"

namespace platform {

Toast& Toast::of(const Scene& scene) {
    auto* toast = scene.find<Toast>();
    if (!toast)
        throw StepError("The scene has no toast.");
    return *toast;
}

void Toast::show(std::string_view text, float duration, std::string_view icon) {
    label.setText(text);
    if (label.chip) {
        const auto found = iconPictures.find(icon);
        // A name that is not in the map clears the icon, so that the previous message's does not
        // stay.
        label.chip->icon = found == iconPictures.end() ? "" : found->second;
    }
    hideAt = scene().timeSinceStart() + duration;
    object().setActive(true);
}

std::vector<std::string> Toast::pictures() const {
    std::vector<std::string> all;
    all.reserve(iconPictures.size());
    for (const auto& [icon, picture] : iconPictures)
        all.push_back(picture);
    return all;
}

void Toast::onFrame() {
    if (scene().timeSinceStart() >= hideAt)
        object().setActive(false);
}

void Toast::onTap() {
    if (hideOnTap)
        object().setActive(false);
}

} // namespace platform
