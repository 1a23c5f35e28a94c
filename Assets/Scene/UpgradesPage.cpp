/*
 * Builds the upgrades board with one row for the tap upgrade and one for each kind of building.
 * Each row is described by an UpgradeRow, which addUpgrade turns into pictures, texts and a buy
 * button. The description also carries references to the live price and to the label pointers in
 * cast.hud, so a row is connected to the game's state as it is built.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scene/Tuning.h"

namespace game {
namespace {

// Entry i must buy the upgrade of tuning::kinds[i]. A list that is too long does not compile, but
// one that is too short leaves null pointers at the end.
constexpr std::array<void (ButtonScore::*)(), kindCount> handlers{
    &ButtonScore::buyUpgrade1, &ButtonScore::buyUpgrade2, &ButtonScore::buyUpgrade3, &ButtonScore::buyUpgrade4,
    &ButtonScore::buyUpgrade5, &ButtonScore::buyUpgrade6, &ButtonScore::buyUpgrade7, &ButtonScore::buyUpgrade8,
    &ButtonScore::buyUpgrade9, &ButtonScore::buyUpgrade10};

// Lives only for the duration of one addUpgrade call. Its reference members must therefore refer
// to objects that outlast the page, as the fields of cast.upgrades and cast.hud do.
struct UpgradeRow {
    std::string picture;
    std::string name;
    std::string effect;
    std::string buttonName;
    void (ButtonScore::*handler)();
    // A reference and not a copy, because its address is handed on to the check that mutes the
    // button. A copy would keep the first price and die with the row's description.
    const float& price;
    std::string levelName;
    // Refers to the pointer itself, so that addUpgrade can store the new label in cast.hud.
    Label*& levelLabel;
    std::string priceName;
    Label*& priceLabel;
};

void addUpgrade(Object& row, const UpgradeRow& upgrade, const Cast& cast) {
    addPicture(row, {5, 5, 48, 48}, upgrade.picture);
    addIcon(row, {48, 44}, 20, "upgrade");
    addText(row, {64, 7, 122, 23}, theme::name, upgrade.name);
    upgrade.levelLabel = addLabel(row, upgrade.levelName, {190, 9, 96, 20}, theme::figure);
    addText(row, {64, 30, 232, 20}, theme::detail, upgrade.effect);

    // Ends at 298 + 126 = 424, the full width of theme::boardSheet.
    Button& buy = addButton(row, upgrade.buttonName, {298, 0.5f, 126, theme::controlSize});
    bind(buy, cast.buttons, upgrade.handler);
    // Takes addresses, so the comparison can follow both the gold and the price as they change.
    muteUnlessAffordable(buy, &cast.score.mainScore, &upgrade.price);
    upgrade.priceLabel = addPriceTag(buy, upgrade.priceName, "coin");
}

} // namespace

void buildUpgradesPage(Object& page, const Cast& cast) {
    // Ten kinds and the tap upgrade make 11 rows.
    constexpr std::size_t rowCount = kindCount + 1;
    Object& board = addBoard(page, "upgradesTab", "Upgrades");
    cast.panels.upgradesTab = &board;
    cast.hud.upgradesBeforeAd = addHeaderLabel(board, "upgradesBeforeAd");

    addUpgrade(addRow(board, 0, rowCount),
               {.picture = "Icons/tap",
                .name = "Tap",
                .effect = "Adds " + cast.plain(tuning::clickUpgradeShare * 100) + "% of your GPS to each tap",
                .buttonName = "buyClickScore",
                .handler = &ButtonScore::buyClickScore,
                .price = cast.upgrades.clickUpgradesPrice,
                .levelName = "clickScoreLevel",
                .levelLabel = cast.hud.clickScoreLevel,
                .priceName = "clickScorePriceText",
                .priceLabel = cast.hud.clickScorePriceText},
               cast);

    for (std::size_t i = 0; i < kindCount; ++i) {
        const tuning::Kind& kind = tuning::kinds[i];
        // Object names and handlers count from 1, the arrays from 0: i = 0 gives "buyUpgrade1", in
        // board row 1 below the tap row.
        const std::string number = std::to_string(i + 1);
        addUpgrade(addRow(board, i + 1, rowCount),
                   {.picture = "Kinds/" + std::string(kind.art),
                    .name = std::string(kind.name),
                    .effect = "Output ×" + cast.plain(tuning::upgradeFactor) + " for each level",
                    .buttonName = "buyUpgrade" + number,
                    .handler = handlers[i],
                    .price = cast.upgrades.*upgradeKinds[i].price,
                    .levelName = "upgrade" + number + "Level",
                    .levelLabel = cast.hud.*kindLabels[i].upgradeLevel,
                    .priceName = "upgradeBuilding" + number + "Text",
                    .priceLabel = cast.hud.*kindLabels[i].upgradePrice},
                   cast);
    }
}

} // namespace game
