/*
 * Breaks text into lines, measures them and rasterizes them with SDL_ttf. Measuring and drawing
 * both get their font from the same cache, so a line is drawn with the font it was fitted with.
 * The scale is fixed for the object's life and needs no place in the cache's key.
 */
#include "platform/sdl/Typesetter.h"

#include <algorithm>
#include <sstream>

namespace platform {

Typesetter::Typesetter(const AssetFolder& assets, float scale) : assets(assets), scale(scale) {
    if (TTF_Init() != 0)
        throwSdlError("Text can't be drawn");
}

Typesetter::~Typesetter() {
    // The fonts must be closed while the library is still running; left to the member's own
    // destructor, they would be closed after TTF_Quit.
    fonts.clear();
    TTF_Quit();
}

std::vector<std::string> Typesetter::breakLines(std::string_view text, const TextStyle& style, int width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    for (std::string rest; std::getline(paragraphs, rest);) {
        while (style.wraps && widthOf(rest, style) > width && rest.find(' ') != std::string::npos) {
            // The first word is taken even if it is too wide, so every pass shortens the rest and
            // the loop ends. With room for four equal letters, "a bb ccc" is cut at 1, then at 4,
            // giving "a bb" and "ccc"; the space at the cut is dropped.
            std::size_t cut = rest.find(' ');
            for (std::size_t next = cut; next != std::string::npos && widthOf(rest.substr(0, next), style) <= width;
                 next = rest.find(' ', next + 1))
                cut = next;
            lines.push_back(rest.substr(0, cut));
            rest.erase(0, cut + 1);
        }
        lines.push_back(rest);
    }
    return lines;
}

OwnedSurface Typesetter::rasterizeLine(const std::string& line, const TextStyle& style) {
    const Colour ink = style.colour;
    return OwnedSurface(TTF_RenderUTF8_Blended(font(style), line.c_str(), {ink.r, ink.g, ink.b, ink.a}));
}

TTF_Font* Typesetter::font(const TextStyle& style) {
    auto& font = fonts[{style.typeface, style.size}];
    // At 72 dots per inch a point is a pixel, so a scale of 1.5 asks for 108. If opening throws,
    // the empty entry stays and the next call tries again.
    if (!font) {
        // Point sizes are whole numbers, so the scale goes into the resolution. Rounding that down keeps a text from
        // outgrowing the room that it has at other scales.
        const auto dotsPerInch = static_cast<unsigned>(std::max(72 * scale + 0.01f, 8.0f));
        const std::string file = assets.font(style.typeface).string();
        font.reset(checked(TTF_OpenFontDPI(file.c_str(), style.size, dotsPerInch, dotsPerInch),
                           "The font " + file + " can't be opened"));
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font.get();
}

int Typesetter::widthOf(const std::string& line, const TextStyle& style) {
    int width = 0;
    TTF_SizeUTF8(font(style), line.c_str(), &width, nullptr);
    return width;
}

} // namespace platform
