/*
 * Makes surfaces out of SVG, whether it comes from a picture file or is written here as text to
 * describe a box. Both ways end in rasterizeSvg, so SDL_image does all the drawing.
 */
#include "platform/sdl/Rasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <sstream>

namespace platform {
namespace {

// Takes over the stream, and throws if opening it gave null. The height of 0 leaves it to the
// library to keep the proportions.
OwnedSurface rasterizeSvg(SDL_RWops* opened, int width, const std::string& name) {
    const std::string failure = "The picture " + name + " can't be drawn";
    const Owned<SDL_RWops, SDL_RWclose> source(checked(opened, failure));
    return OwnedSurface(checked(IMG_LoadSizedSVG_RW(source.get(), width, 0), failure));
}

// The plus signs turn the bytes into numbers; a stream would print them as characters.
void writePaint(std::ostream& svg, const char* attribute, Colour colour) {
    svg << ' ' << attribute << "='rgb(" << +colour.r << ',' << +colour.g << ',' << +colour.b << ")' " << attribute
        << "-opacity='" << colour.a / 255.0 << "'";
}

// The radius stops at half the shorter side: 50 on a rectangle of 40 by 20 becomes 10.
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
    // A stroke lies half on each side of its path, so a 4 pixel outline needs an inset of 2 to
    // stay inside the surface.
    const Rect body = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}.inset(line / 2);

    std::ostringstream svg;
    const auto fill = [&](Rect rect, Colour colour) {
        openRect(svg, rect, radius);
        writePaint(svg, "fill", colour);
        svg << "/>";
    };
    svg << "<svg width='" << width << "' height='" << height << "'>";
    // The edge fills the whole body first, and the shorter fill on top leaves it showing as a
    // strip at the bottom.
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
    // The stream reads the string in place, so the string has to outlive this call.
    return rasterizeSvg(SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())), width, "of a box");
}

} // namespace platform
