#include "platform/sdl/Rasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {
namespace {

OwnedSurface rasterizeSvg(SDL_RWops* opened, int width, const std::string& name) {
    const std::string failure = "The picture " + name + " can't be drawn";
    const Owned<SDL_RWops, SDL_RWclose> source(checked(opened, failure));
    return OwnedSurface(checked(IMG_LoadSizedSVG_RW(source.get(), width, 0), failure));
}

void writePaint(std::ostream& svg, const char* attribute, Colour colour) {
    svg << ' ' << attribute << "='rgb(" << +colour.r << ',' << +colour.g << ',' << +colour.b << ")' " << attribute
        << "-opacity='" << colour.a / 255.0 << "'";
}

void openRect(std::ostream& svg, Rect rect, float radius) {
    svg << "<rect x='" << rect.x << "' y='" << rect.y << "' width='" << rect.w << "' height='" << rect.h << "' rx='"
        << std::min({radius, rect.w / 2, rect.h / 2}) << "'";
}

} // namespace

OwnedSurface rasterizePicture(const std::filesystem::path& file, int width) {
    return rasterizeSvg(SDL_RWFromFile(file.c_str(), "rb"), width, file.string());
}

OwnedSurface rasterizeBox(const BoxStyle& style, int width, int height, float scale) {
    const float line = style.outlineWidth * scale;
    const float radius = style.radius * scale;
    const Rect body = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}.inset(line / 2);

    std::ostringstream svg;
    const auto fill = [&](Rect rect, Colour colour) {
        openRect(svg, rect, radius);
        writePaint(svg, "fill", colour);
        svg << "/>";
    };
    svg << "<svg width='" << width << "' height='" << height << "'>";
    if (style.edgeHeight > 0)
        fill(body, style.edge);
    fill({body.x, body.y, body.w, body.h - style.edgeHeight * scale}, style.fill);
    if (line > 0) {
        openRect(svg, body, radius);
        writePaint(svg, "stroke", style.outline);
        svg << " fill='none' stroke-width='" << line << "'/>";
    }
    svg << "</svg>";

    const std::string source = svg.str();
    return rasterizeSvg(SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())), width, "of a box");
}

Typesetter::Typesetter(const AssetFolder& assets, float scale) : assets(assets), scale(scale) {
    if (TTF_Init() != 0)
        throwSdlError("Text can't be drawn");
}

Typesetter::~Typesetter() {
    fonts.clear();
    TTF_Quit();
}

std::vector<std::string> Typesetter::breakLines(std::string_view text, const TextStyle& style, int width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    for (std::string rest; std::getline(paragraphs, rest);) {
        while (style.wraps && widthOf(rest, style) > width && rest.find(' ') != std::string::npos) {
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
