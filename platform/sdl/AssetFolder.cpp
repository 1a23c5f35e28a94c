/*
 * Builds the paths of assets from a root that is found once, at construction, and can check a
 * whole scene's assets up front. The path methods only join names and never look at the disk.
 * checkCompleteFor passes the fonts, the widgets' pictures and the players' clips through them and
 * opens each file.
 */
#include "platform/sdl/AssetFolder.h"

#include "platform/scene/Sound.h"
#include "platform/sdl/Sdl.h"
#include "platform/ui/Widget.h"

#include <fstream>

namespace platform {
namespace {

// Peeking tries to read a character, so an empty file fails here just as a missing one does.
void checkReadable(const std::filesystem::path& file) {
    if (std::ifstream(file).peek() == std::ifstream::traits_type::eof())
        throw std::runtime_error("The asset " + file.string() + " is missing or can't be read.");
}

} // namespace

AssetFolder::AssetFolder() {
    const Owned<char, SDL_free> programFolder(checked(SDL_GetBasePath(), "The program's folder can't be found"));
    root = std::filesystem::path(programFolder.get()) / "assets";
}

// The suffix is added with += because / would make it a path component of its own: "coin" gives
// Art/coin.svg, not Art/coin/.svg.
std::filesystem::path AssetFolder::picture(std::string_view name) const { return (root / "Art" / name) += ".svg"; }

std::filesystem::path AssetFolder::font(Typeface typeface) const {
    const char* file = typeface == Typeface::Heading ? "Vollkorn-Bold.ttf"
                       : typeface == Typeface::Bold  ? "Lato-Heavy.ttf"
                                                     : "Lato-Medium.ttf";
    return root / "Fonts" / file;
}

std::filesystem::path AssetFolder::score(std::string_view clip) const { return (root / "Audio" / clip) += ".score"; }

void AssetFolder::checkCompleteFor(const Scene& scene) const {
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Heading})
        checkReadable(font(typeface));
    for (const Object& object : scene.objects()) {
        if (const auto* widget = object.find<Widget>())
            for (const std::string& name : widget->pictures())
                checkReadable(picture(name));
        if (const auto* player = object.find<ClipPlayer>())
            checkReadable(score(player->clip));
    }
}

} // namespace platform
