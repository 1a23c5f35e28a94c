#pragma once

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Turns text into pixels at one scale, opening each font when it is first needed.
class Typesetter {
public:
    Typesetter(const AssetFolder& assets, float scale);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// Breaks at line feeds and, if the style wraps, between words to fit that many pixels.
    std::vector<std::string> breakLines(std::string_view text, const TextStyle& style, int width);
    /// Nothing for an empty line.
    OwnedSurface rasterizeLine(const std::string& line, const TextStyle& style);
    /// Pixels from the top of a rasterized line to its baseline.
    int ascent(const TextStyle& style) { return TTF_FontAscent(font(style)); }

private:
    TTF_Font* font(const TextStyle& style);
    int widthOf(const std::string& line, const TextStyle& style);

    const AssetFolder& assets;
    float scale;
    std::map<std::pair<Typeface, int>, Owned<TTF_Font, TTF_CloseFont>> fonts;
};

} // namespace platform
