/*
 * Holds the palette, text styles, box styles, control looks and screen layout that the scene
 * builders share. Each group is built from the ones above it: colours go into styles, and styles
 * into looks, so a changed colour reaches everything that names it. The values are compile-time
 * constants, and a builder that needs a variation derives one at the point of use, as with
 * heading.aligned(Align::Centre).
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TrackLook.h"

/// The look of the HUD: parchment and wood, with gold for what can be pressed. The pictures use the same palette.
namespace game::theme {

using platform::Align;
using platform::BoxStyle;
using platform::Colour;
using platform::Rect;
using platform::TextStyle;
using platform::Typeface;

// clang-format off
inline constexpr Colour ink       = Colour::hex(0x43291B);
inline constexpr Colour darkWood  = Colour::hex(0x6B4226);
inline constexpr Colour wood      = Colour::hex(0xA06A3B);
inline constexpr Colour parchment = Colour::hex(0xF8ECCD);
inline constexpr Colour vellum    = Colour::hex(0xF0DEB4);
inline constexpr Colour sand      = Colour::hex(0xE6CC98);
inline constexpr Colour white     = Colour::hex(0xFFFDF5);
inline constexpr Colour gold      = Colour::hex(0xF7C441);
// Takes the place of gold while a button or knob is pressed.
inline constexpr Colour deepGold  = Colour::hex(0xECAC30);
inline constexpr Colour amber     = Colour::hex(0xDE9526);
inline constexpr Colour darkRed   = Colour::hex(0x933A2C);
inline constexpr Colour paleStone = Colour::hex(0xDDD4C2);
inline constexpr Colour stone     = Colour::hex(0xBDB4A5);
inline constexpr Colour green     = Colour::hex(0x74A54C);
inline constexpr Colour purple    = Colour::hex(0x5F3878);
inline constexpr Colour shade     = Colour::hex(0x1E120B, 200);

// No text is smaller than 15 units, and no control smaller than 56.
inline constexpr TextStyle goldFigure  {Typeface::Bold,    31, gold};
inline constexpr TextStyle title       {Typeface::Heading, 25, parchment};
inline constexpr TextStyle heading     {Typeface::Heading, 23, ink};
inline constexpr TextStyle name        {Typeface::Heading, 18, ink};
inline constexpr TextStyle caption     {Typeface::Bold,    18, ink};
inline constexpr TextStyle figure      {Typeface::Bold,    15, ink};
inline constexpr TextStyle detail      {Typeface::Regular, 15, darkWood};
inline constexpr TextStyle note        {Typeface::Regular, 15, darkWood, Align::Left,   true};
inline constexpr TextStyle paragraph   {Typeface::Regular, 17, ink,      Align::Centre, true, 1.35f};

// The top bar spaces its buttons by this value, so a change moves them as well as resizing them.
inline constexpr float controlSize = 56;
inline constexpr float line        = 1.5f;

// Has zero where the other boxes pass a line width, so it is drawn without an outline.
inline constexpr BoxStyle stripe      {vellum,    {},       0,    8};
inline constexpr BoxStyle card        {vellum,    sand,     line, 12};
inline constexpr BoxStyle royalCard   {purple,    ink,      line, 12};
inline constexpr BoxStyle warningCard {darkRed,   ink,      line, 12};
inline constexpr BoxStyle dialogFrame {darkWood,  ink,      2,    16};
inline constexpr BoxStyle dialogSheet {parchment, ink,      line, 10};
inline constexpr BoxStyle message     {ink,       wood,     line, 14};

inline constexpr platform::Button::Look button{
    .normal  = {gold,      ink,   line, 10, amber, 5},
    .pressed = {deepGold,  ink,   line, 10, amber, 5},
    .muted   = {paleStone, stone, line, 10, stone, 3},
    .margin  = 3,
    .travel  = 3,
};

/// For a button that is nothing but a picture.
inline constexpr platform::Button::Look bareButton{.travel = 3};

// The knob is 34 high on a track of 28, so it stands out by 3 above and below.
inline constexpr platform::TrackLook toggle{
    .empty       = {stone,    ink, line, 16},
    .filled      = {green,    ink, line, 16},
    .knob        = {gold,     ink, line, 18, amber, 3},
    .pressedKnob = {deepGold, ink, line, 18},
    .trackHeight = 28,
    .knobSize    = 34,
};

// The screen, from top to bottom.
inline constexpr float topBarHeight = 102;
// The four bands share their edges: the bar ends at 102, the board at 788, the arrows at 844 and
// the banner at 900. A change to one height must be carried through to the bands below it.
inline constexpr Rect  board        {4, topBarHeight, 442, 686};
inline constexpr Rect  boardTitle   {30, 1, 180, 40}; // this and the next two lie on the board
inline constexpr Rect  boardAside   {212, 1, 200, 40};
// Leaves a margin of 9 at the left, right and bottom of the board: 442 - 9 - 424 = 9 and 686 - 44
// - 633 = 9.
inline constexpr Rect  boardSheet   {9, 44, 424, 633};
inline constexpr Rect  arrowRow     {0, 788, 450, 56};
inline constexpr Rect  bannerStrip  {0, 844, 450, 56};
// clang-format on

inline constexpr platform::TrackLook slider = [] {
    // Starts from a copy, so a new colour or knob size in toggle reaches the slider too. With a
    // track of 12 the same knob stands out by 11 on either side.
    platform::TrackLook look = toggle;
    look.trackHeight = 12;
    return look;
}();

} // namespace game::theme
