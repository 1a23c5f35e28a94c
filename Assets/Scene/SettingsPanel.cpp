/*
 * Builds the closed settings dialog in two halves, sound above the flourish and actions below it.
 * Each half puts its own component on the sheet: one is given the toggles, slider and mixer to
 * work with, the other supplies the handlers to which the buttons are bound. All positions are
 * measured from the sheet, so moving one half means checking the other.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/Tuning.h"
#include "Assets/Scripts/Menus/settingsButtons.h"
#include "Assets/Scripts/Menus/settingsVolume.h"

namespace game {
namespace {

// With a sheet of 400, the full width is 368 and a half is 182. The right column starts at 202,
// which leaves a gap of 4 after the left one ends at 198.
constexpr float left = 16;
constexpr float fullWidth = Dialog::width - 2 * left;
constexpr float halfWidth = fullWidth / 2 - 2;
constexpr float right = left + fullWidth - halfWidth;

void addSettingName(Object& parent, platform::Vec2 corner, std::string_view icon, std::string_view name) {
    addIcon(parent, {corner.x + 22, corner.y + theme::controlSize / 2}, 36, icon);
    addText(parent, {corner.x + 52, corner.y, 124, theme::controlSize}, theme::caption, name);
}

// The toggle sits on the row that also holds its icon and name. At 364 wide the row ends at 380,
// in line with the volume slider.
platform::Toggle* addToggle(Object& sheet, std::string name, float y, std::string_view icon, std::string_view caption) {
    Object& row = sheet.addChild(std::move(name), {left, y, fullWidth - 4, theme::controlSize});
    // The empty corner is the row's own, as the name is a child of the row. The volume's name
    // hangs on the sheet and needs a full position.
    addSettingName(row, {}, icon, caption);
    return &row.add<platform::Toggle>(theme::toggle);
}

void addSoundSettings(Object& sheet) {
    auto& volume = sheet.add<SettingsVolume>();
    volume.audioMixer = &sheet.addChild("audioMixer").add<platform::AudioMixer>();
    volume.musicToggle = addToggle(sheet, "musicToggle", 12, "music", "Music");
    volume.sfxToggle = addToggle(sheet, "sfxToggle", 70, "effects", "Sound effects");
    addSettingName(sheet, {left, 128}, "volume", "Volume");
    volume.masterSlider =
        &sheet.addChild("masterSlider", {160, 128, 220, theme::controlSize}).add<platform::Slider>(theme::slider);
}

void addButtons(Object& sheet, const Cast& cast) {
    auto& handlers = sheet.add<settingsButtons>();
    handlers.autosave = &cast.autoSave;
    handlers.clickSound = &cast.clickSound;
    handlers.urlMorvak = tuning::webPage;
    handlers.urlForm = tuning::feedbackForm;
    // Cast gives autoSave the same interval, so both notes state the time that is really set.
    const std::string interval = cast.plain(tuning::saveInterval) + " seconds";

    bind(addButton(sheet, "save", {left, 222, halfWidth, 60}, "save", "Save now"), handlers, &settingsButtons::save);
    addText(sheet, {right + 4, 222, halfWidth - 4, 60}, theme::note,
            "The game also saves itself every " + interval + ".");

    bind(addButton(sheet, "clear", {left, 312, halfWidth, 60}, "clear", "Clear data"), handlers,
         &settingsButtons::clear);
    // Taller than its button but centred on the same height: 292 to 392 and 312 to 372 both have
    // their middle at 342.
    addText(sheet, {right + 4, 292, halfWidth - 4, 100}, theme::note,
            "Deletes the stored values, sound settings included. The running game goes on, and is saved again within " +
                interval + ".");

    addFlourish(sheet, 412);
    bind(addButton(sheet, "openLink", {left, 434, halfWidth, 60}, "link", "Web page"), handlers,
         &settingsButtons::openLink);
    bind(addButton(sheet, "openForm", {right, 434, halfWidth, 60}, "feedback", "Feedback"), handlers,
         &settingsButtons::openForm);
    // Ends at 560 on a sheet of 576, so the margin below equals the 16 at the sides.
    bind(addButton(sheet, "quit", {left, 500, fullWidth, 60}, "quit", "Quit"), handlers, &settingsButtons::quit);
}

} // namespace

// The sheet belongs to the scene, so the components added to it remain when the local Dialog is
// gone.
void buildSettingsPanel(Object& parent, const Cast& cast) {
    const Dialog dialog(parent, "settingsPanel", "Settings", 576, "closeSettingsPanel");
    cast.panels.settingsPanel = &dialog.panel;
    bind(dialog.close, cast.panels, &openSettings::closeSettingsPanel);

    addSoundSettings(dialog.sheet);
    addFlourish(dialog.sheet, 200);
    addButtons(dialog.sheet, cast);
}

} // namespace game
