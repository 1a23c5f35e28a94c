/*
 * Declares the steps by which buildGameScene fills the screen, called from back to front. Most
 * take the Cast as const, yet still fill in its components' labels and objects, because its
 * members are references.
 */
#pragma once

#include "Assets/Scene/Cast.h"
#include "Assets/Scene/Pieces.h"

// One builder for each region of the screen, each in a file of its name.
namespace game {

class PageSwiper;

void buildTown(Object& parent, const Cast& cast);
void buildGoldEffect(Object& parent, const Cast& cast);
void buildTopBar(Object& parent, const Cast& cast);
// Needs the swiper itself, so the pages must have been built before it.
void buildPageArrows(Object& parent, PageSwiper& swiper);
void buildToast(Object& parent, const Cast& cast);

void buildStatsPage(Object& page, const Cast& cast);
void buildTapPage(Object& page, const Cast& cast);
void buildBuildingsPage(Object& page, const Cast& cast);
void buildUpgradesPage(Object& page, const Cast& cast);
void buildRoyalPage(Object& page, const Cast& cast);

void buildSettingsPanel(Object& parent, const Cast& cast);
void buildTutorialPanel(Object& parent, const Cast& cast);
void buildAdPanel(Object& parent, const Cast& cast);
void buildRoyalPanel(Object& parent, const Cast& cast);

} // namespace game
