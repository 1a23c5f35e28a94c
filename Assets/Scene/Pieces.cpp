/*
 * Implements the building blocks shared by the pages and dialogs. Each helper adds a child object
 * to a parent, puts a component on it and returns what the caller needs next: the object to build
 * into, the button to bind, or the label to hand to a component. Larger pieces are made of smaller
 * ones, as a Dialog is of boxes, a button and a text. Nothing here attaches a click handler, so
 * callers have to bind their buttons.
 */
#include "Assets/Scene/Pieces.h"

#include "platform/scene/EveryFrame.h"

#include <algorithm>

namespace game {
namespace {

constexpr float dialogRail = 8;
constexpr float dialogHeader = 62;

// Wraps a sheet in rails of 8 at the sides and below, and a header of 62 above: a sheet of 400 by
// 540 gets a frame of 416 by 610.
Rect dialogFrameRect(float sheetHeight) {
    // Above the arrows' row, where a toast may appear at any time.
    const platform::Vec2 centre{platform::screenRect.centre().x, theme::arrowRow.y / 2 + 16};
    // The minimum below can only move the frame up. A tall dialog that already starts high enough
    // stays centred, and a low one is lifted.
    Rect frame = Rect::around(centre, Dialog::width + 2 * dialogRail, dialogHeader + sheetHeight + dialogRail);
    // The header stays above the pages' rows, or a double tap on its close button would buy what lies beneath.
    frame.y = std::min(frame.y, theme::board.y + theme::boardSheet.y - dialogHeader);
    return frame;
}

/// The part of a gold button's rectangle on which its contents are centred.
Rect faceOf(const Button& button) {
    // Leaves out the button's lower edge, all but one unit of it, so that contents sit in the
    // middle of the face and not of the whole rectangle.
    const platform::Vec2 size = button.object().size;
    return Rect{0, 0, size.x, size.y - theme::button.normal.edgeHeight + 1}.inset(theme::button.margin);
}

} // namespace

Label& addText(Object& parent, Rect rect, const platform::TextStyle& style, std::string_view text) {
    return parent.addChild("", rect).add<Label>(style, text);
}

// Starts without text, and returns a pointer because the components keep their labels as pointers.
Label* addLabel(Object& parent, std::string name, Rect rect, const platform::TextStyle& style) {
    return &parent.addChild(std::move(name), rect).add<Label>(style);
}

Object& addPicture(Object& parent, Rect rect, std::string picture) {
    return parent.addChild("", rect).add<platform::Picture>(std::move(picture)).object();
}

Object& addIcon(Object& parent, platform::Vec2 centre, float size, std::string_view icon) {
    return addPicture(parent, Rect::around(centre, size, size), "Icons/" + std::string(icon));
}

Object& addBox(Object& parent, Rect rect, const platform::BoxStyle& style) {
    return parent.addChild("", rect).add<platform::Box>(style).object();
}

void addFlourish(Object& parent, float y) {
    addPicture(parent, Rect::around({parent.size.x / 2, y}, 200, 14), "Hud/flourish");
}

// With a caption, the icon becomes the chip of the caption's label, at size 32. Alone it is a
// picture of 34 in the middle of the face. With neither, the button stays blank for the caller to
// fill.
Button& addButton(Object& parent, std::string name, Rect rect, std::string_view icon, std::string_view caption) {
    Object& object = parent.addChild(std::move(name), rect);
    auto& button = object.add<Button>(theme::button);
    const Rect face = faceOf(button);
    if (!caption.empty()) {
        Label& label = addText(object, face, theme::caption.aligned(Align::Centre), caption);
        if (!icon.empty())
            label.chip = Label::Chip{.iconSize = 32, .icon = "Icons/" + std::string(icon)};
    } else if (!icon.empty()) {
        addIcon(object, face.centre(), 34, icon);
    }
    return button;
}

Label* addPriceTag(Button& button, std::string name, std::string_view icon) {
    const Rect face = faceOf(button);
    // Shifting by 7 and narrowing by 9 leaves 7 free on the left of the face and 2 on the right.
    Label* label = addLabel(button.object(), std::move(name), {face.x + 7, face.y, face.w - 9, face.h},
                            {platform::Typeface::Bold, 16, theme::ink});
    label->chip = Label::Chip{.iconSize = 24, .icon = "Icons/" + std::string(icon)};
    return label;
}

// The pointers are read again in every frame, so they must stay valid as long as the button does.
// Equal counts as affordable: with funds of 10, a price of 10 leaves the button gold and 11 mutes
// it.
void muteUnlessAffordable(Button& button, const float* funds, const float* price) {
    button.object().add<platform::EveryFrame>([&button, funds, price] { button.muted = *funds < *price; });
}

Object& addBoard(Object& page, std::string name, std::string_view title) {
    Object& board = page.addChild(std::move(name), theme::board);
    board.add<platform::Picture>("Hud/board");
    addText(board, theme::boardTitle, theme::title, title);
    return board;
}

Label* addHeaderLabel(Object& board, std::string name) {
    return addLabel(board, std::move(name), theme::boardAside,
                    theme::detail.coloured(theme::parchment).aligned(Align::Right));
}

// Rows share the sheet's height without gaps, so index must be below rowCount: of ten rows, index
// 3 starts three tenths down. Odd indices are tinted, which leaves the first row plain.
Object& addRow(Object& board, std::size_t index, std::size_t rowCount) {
    constexpr Rect sheet = theme::boardSheet;
    const float height = sheet.h / static_cast<float>(rowCount);
    Object& row = board.addChild("", {sheet.x, sheet.y + height * static_cast<float>(index), sheet.w, height});
    if (index % 2 == 1)
        row.add<platform::Box>(theme::stripe);
    return row;
}

// Each initialiser builds on the one before: frame in panel, then sheet and close button in frame.
// The members of Dialog must therefore stay declared in this order.
Dialog::Dialog(Object& parent, std::string name, std::string_view title, float height, std::string closeName)
    : panel(parent.addChild(std::move(name), platform::screenRect)),
      frame(addBox(panel, dialogFrameRect(height), theme::dialogFrame)),
      sheet(addBox(frame, {dialogRail, dialogHeader, width, height}, theme::dialogSheet)),
      close(addButton(frame, std::move(closeName), {width - 46, 4, theme::controlSize, theme::controlSize}, "close")) {
    panel.add<platform::Panel>(platform::BoxStyle{.fill = theme::shade});
    panel.setActive(false);
    // The title spans 22 to 342 and the close button starts at 354, so a long title has to fit in
    // 320.
    addText(frame, {22, 2, width - 80, dialogHeader - 2}, theme::title, title);
}

} // namespace game
