/*
 * Carries out the settings buttons' actions, each with a click sound.
 */
#include "Assets/Scripts/Menus/settingsButtons.h"

#include "Assets/Scripts/Persistence/autoSave.h"

namespace game {

void settingsButtons::save() {
    // Success is logged only if SaveData reports it; the click plays either way.
    if (require(autosave, "autosave").SaveData())
        log().info("Data has been saved");
    click();
}

void settingsButtons::clear() {
    preferences().deleteAll();
    // The deletion is flushed at once, and a failed flush is logged as an error.
    if (preferences().flush())
        log().info("The stored preferences have been deleted");
    else
        log().error("The stored preferences could not be cleared.");
    click();
}

void settingsButtons::openLink() {
    click();
    services().application.openUrl(urlMorvak);
}

void settingsButtons::openForm() {
    click();
    services().application.openUrl(urlForm);
}

void settingsButtons::quit() {
    // The click is started before the application is asked to quit.
    click();
    services().application.quit();
}

} // namespace game
