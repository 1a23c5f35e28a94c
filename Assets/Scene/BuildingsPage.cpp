/*
 * Lays out the page on which buildings are bought, one row for each kind. A single index ties
 * together the kind's fixed figures, its HUD labels, its live price and its purchase handler. The
 * HUD is handed empty labels to write, while names, pictures and base rates are fixed here.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/Tuning.h"

namespace game {
namespace {

// Must stand in the same order as tuning::kinds, kindLabels and buildingKinds, since addBuilding
// reads all four with one index. A missing entry would still compile and leave a null handler at
// the end.
constexpr std::array<void (ButtonScore::*)(), kindCount> handlers{
    &ButtonScore::buyBuilding1, &ButtonScore::buyBuilding2, &ButtonScore::buyBuilding3, &ButtonScore::buyBuilding4,
    &ButtonScore::buyBuilding5, &ButtonScore::buyBuilding6, &ButtonScore::buyBuilding7, &ButtonScore::buyBuilding8,
    &ButtonScore::buyBuilding9, &ButtonScore::buyBuilding10};

// Object names count from 1 while i counts from 0: i = 0 gives "building1owned" and
// "buyBuilding1".
void addBuilding(Object& row, std::size_t i, const Cast& cast) {
    const tuning::Kind& kind = tuning::kinds[i];
    const KindLabels& labels = kindLabels[i];
    const std::string number = std::to_string(i + 1);
    const std::string prefix = "building" + number;

    addPicture(row, {4, 6, 52, 52}, "Kinds/" + std::string(kind.art));
    addText(row, {62, 1, 122, 23}, theme::name, kind.name);
    cast.hud.*labels.owned = addLabel(row, prefix + "owned", {190, 3, 96, 20}, theme::figure);
    cast.hud.*labels.rate = addLabel(row, prefix + "GPStext", {62, 23.5f, 222, 19}, theme::detail);
    cast.hud.*labels.share = addLabel(row, prefix + "Percentage", {62, 41, 222, 19}, theme::detail);

    Button& buy = addButton(row, "buyBuilding" + number, {286, 1, 138, 61});
    bind(buy, cast.buttons, handlers[i]);
    // Takes the address of the live price, not of the base price, so the grey state follows each
    // change of it.
    muteUnlessAffordable(buy, &cast.score.mainScore, &(cast.buildings.*buildingKinds[i].price));
    // A child of the button, so its rectangle is measured from the button's corner and not from
    // the row's.
    cast.hud.*labels.price =
        addLabel(buy.object(), prefix + "PriceText", {6, 9, 126, 20}, theme::figure.aligned(Align::Centre));
    // The HUD's rate reads 0 until one is owned, so this is what tells a newcomer what a kind is good for.
    addText(buy.object(), {6, 28, 126, 20}, theme::detail.coloured(theme::ink).aligned(Align::Centre),
            "Base GPS " + cast.amount(kind.goldPerSecond));
}

} // namespace

void buildBuildingsPage(Object& page, const Cast& cast) {
    Object& board = addBoard(page, "buildingsTab", "Buildings");
    cast.panels.buildingsTab = &board;
    cast.hud.buildingsBeforeAd = addHeaderLabel(board, "buildingsBeforeAd");
    for (std::size_t i = 0; i < kindCount; ++i)
        addBuilding(addRow(board, i, kindCount), i, cast);
}

} // namespace game
