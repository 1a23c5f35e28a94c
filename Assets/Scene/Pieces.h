#pragma once

#include "Assets/Scene/Theme.h"
#include "platform/ui/Label.h"

#include <string>
#include <string_view>

// What the pages and panels are put together from. Rectangles are measured from the parent's corner.
namespace game {

using platform::Align;
using platform::Button;
using platform::Label;
using platform::Object;
using platform::Rect;

/// A text that never changes.
Label& addText(Object& parent, Rect rect, const platform::TextStyle& style, std::string_view text);
/// A text that a component writes.
Label* addLabel(Object& parent, std::string name, Rect rect, const platform::TextStyle& style);
Object& addPicture(Object& parent, Rect rect, std::string picture);
Object& addIcon(Object& parent, platform::Vec2 centre, float size, std::string_view icon);
Object& addBox(Object& parent, Rect rect, const platform::BoxStyle& style);
/// An ornament across the parent's middle, at that height.
void addFlourish(Object& parent, float y);

/// A gold button with an icon, a caption, both or neither.
Button& addButton(Object& parent, std::string name, Rect rect, std::string_view icon = "",
                  std::string_view caption = "");
/// An icon on the left of a gold button, and the label beside it.
Label* addPriceTag(Button& button, std::string name, std::string_view icon);

template <class Component>
void bind(Button& button, Component& component, void (Component::*handler)()) {
    button.onClick.bindInScene([&component, handler] { (component.*handler)(); });
}

/// Keeps the button grey while the funds are below the price; both are watched from then on. It still takes taps:
/// refusing is its handler's business.
void muteUnlessAffordable(Button& button, const float* funds, const float* price);

/// The wooden board of a page, with its title.
Object& addBoard(Object& page, std::string name, std::string_view title);
/// A small label opposite a board's title.
Label* addHeaderLabel(Object& board, std::string name);
/// One of a board's equal rows; every other one is tinted.
Object& addRow(Object& board, std::size_t index, std::size_t rowCount);

/// A closed panel that shades and blocks the screen, with a titled sheet of parchment in its middle.
struct Dialog {
    static constexpr float width = 400; ///< of the sheet

    Dialog(Object& parent, std::string name, std::string_view title, float height, std::string closeName);

    Object& panel;
    Object& frame;
    Object& sheet;
    Button& close;
};

} // namespace game
