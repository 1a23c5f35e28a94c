#include "platform/ui/Toast.h"

#include "Assets/Scene/Builders.h"

namespace game {

void buildToast(Object& parent, const Cast& cast) {
    // Between the page arrows, the one place where no page or panel has a control: it appears every few seconds.
    Object& place = parent.addChild("toastNotification", {66, theme::arrowRow.y, 318, theme::arrowRow.h});
    Label& label = *addLabel(place, "toast", {0, 0, place.size.x, place.size.y},
                             theme::note.coloured(theme::parchment).aligned(Align::Centre));
    label.chip = Label::Chip{.box = theme::message, .padding = {11, 7}, .iconSize = 26};

    auto& toast = place.add<platform::Toast>(label);
    toast.minimumTime = 1.5f;
    toast.hideOnTap = true;
    toast.iconPictures = {{"success", "Icons/success"}};
    cast.autoSave.toastNotification = &toast;
}

} // namespace game
