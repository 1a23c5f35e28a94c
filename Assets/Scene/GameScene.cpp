#include "Assets/Scene/GameScene.h"

#include "Assets/Scene/Builders.h"
#include "Assets/Scripts/Menus/PageSwiper.h"
#include "Assets/Scripts/Menus/print.h"

namespace game {
namespace {

Rect pageRect(int page) { return platform::screenRect.moved(static_cast<float>(page * platform::screenWidth), 0); }

PageSwiper& buildPages(Object& parent, const Cast& cast) {
    Object& pages = parent.addChild("pages");
    // The swiper counts its children as pages 0 and up, so page -1 rides along inside page 0. That makes page 0 a
    // mere group: with a size, it would take page -1 with it when it is skipped for being off screen.
    Object& home = pages.addChild("page0");
    buildStatsPage(home.addChild("pageMinusOne", pageRect(-1)), cast);
    buildTapPage(home, cast);
    buildBuildingsPage(pages.addChild("page1", pageRect(1)), cast);
    buildUpgradesPage(pages.addChild("page2", pageRect(2)), cast);
    buildRoyalPage(pages.addChild("page3", pageRect(3)), cast);
    return pages.add<PageSwiper>();
}

} // namespace

Object& buildGameScene(platform::Scene& scene, const platform::Culture& culture) {
    Object& root = scene.root();
    const Cast cast(root, culture);

    // From back to front. A drag anywhere on the playfield swipes the pages.
    Object& playfield = root.addChild("playfield", platform::screenRect);
    buildTown(playfield, cast);
    buildGoldEffect(playfield, cast);
    PageSwiper& swiper = buildPages(playfield, cast);
    playfield.add<platform::Panel>().dragHandler = &swiper;
    buildTopBar(playfield, cast);
    buildPageArrows(playfield, swiper);
    addPicture(playfield, theme::bannerStrip, "Hud/bottom_strip");

    buildSettingsPanel(root, cast);
    buildTutorialPanel(root, cast);
    buildAdPanel(root, cast);
    buildRoyalPanel(root, cast);

    Object& adLayer = root.addChild("adLayer");
    buildToast(root, cast);

    root.addChild("print").add<print>().fileName = "screenshot";
    return adLayer;
}

} // namespace game
