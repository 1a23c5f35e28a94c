/*
 * Builds the page for spending royal points: the purse on top, the way to the ascension dialog
 * below it, then one card for each permanent upgrade. The cards share a single template, which
 * differs by the offer's data and by the component that locks an upgrade already owned. The
 * figures in the descriptions come from the rules, so the texts follow a change there.
 */
#include "Assets/Scene/Builders.h"
#include "Assets/Scripts/Economy/Rules.h"
#include "Assets/Scripts/Economy/royalButton1.h"
#include "Assets/Scripts/Economy/royalButton2.h"
#include "Assets/Scripts/Economy/royalButton3.h"
#include "platform/scene/EveryFrame.h"

namespace game {
namespace {

constexpr float cardLeft = 18;
constexpr float cardWidth = 406;

// The index sets the card's place, the number in the button's name and the entry of
// royalUpgradeKinds that gives the price. The handler has to belong to the same upgrade, or the
// price shown and the purchase made would differ.
struct RoyalOffer {
    std::size_t index;
    const char* icon;
    const char* name;
    std::string effect;
    void (ButtonScore::*handler)();
};

template <class Lock>
void addOffer(Object& board, const RoyalOffer& offer, const Cast& cast) {
    // Cards are 116 high and 124 apart, which leaves gaps of 8: they start at 298, 422 and 546.
    Object& card = addBox(board, {cardLeft, 298 + 124 * static_cast<float>(offer.index), cardWidth, 116}, theme::card);
    addIcon(card, {40, 58}, 56, offer.icon);
    addText(card, {78, 12, 196, 28}, theme::name, offer.name);
    addText(card, {78, 40, 192, 64}, theme::note, offer.effect);

    // Both a purchase and the lock at start act on the button of their own object.
    Button& buy = addButton(card, "buyRoyalUpgrade" + std::to_string(offer.index + 1), {282, 28, 118, 60});
    auto& handlers = buy.object().add<ButtonScore>();
    cast.wire(handlers);
    bind(buy, handlers, offer.handler);
    buy.object().add<Lock>().royalUpgrades = &cast.royal;

    // A reference to the live field: muting goes on following it, whereas the tag's text below is
    // written just once.
    const float& price = cast.royal.*royalUpgradeKinds[offer.index].price;
    muteUnlessAffordable(buy, &cast.score.royalPointsAcquired, &price);
    // Both tags lie on the same spot, so exactly one of them may be active at a time.
    Label& priceTag = *addPriceTag(buy, "", "crown");
    Label& ownedTag = *addPriceTag(buy, "", "success");
    priceTag.setText(cast.amount(price));
    ownedTag.setText("Owned");
    // Muted and interactable are separate states: an upgrade that is too dear is grey but still
    // shows its price, and only a button that no longer takes taps reads "Owned". The captured
    // names are references to scene objects, so the lambda can outlive this call.
    card.add<platform::EveryFrame>([&] {
        priceTag.object().setActive(buy.interactable);
        ownedTag.object().setActive(!buy.interactable);
    });
}

} // namespace

void buildRoyalPage(Object& page, const Cast& cast) {
    Object& board = addBoard(page, "royalTab", "Royal Court");
    cast.panels.royalTab = &board;

    Object& purse = addBox(board, {cardLeft, 56, cardWidth, 88}, theme::royalCard);
    addIcon(purse, {48, 44}, 64, "crown");
    addText(purse, {94, 11, 290, 24}, theme::caption.coloured(theme::white), "Royal points to spend");
    cast.hud.royalPointsAcquiredText = addLabel(purse, "royalPointsAcquiredText", {94, 37, 290, 40}, theme::goldFigure);

    // Far from where the panel has its own button: an ascension can't be undone, and a double tap must not start one.
    bind(addButton(board, "openRoyalPanel", {cardLeft - 3, 152, cardWidth + 6, 66}, "crown", "Ascend for more points…"),
         cast.panels, &openSettings::openRoyalPanel);

    addFlourish(board, 238);
    addText(board, {cardLeft, 254, cardWidth, 36}, theme::heading.aligned(Align::Centre),
            "Royal upgrades, yours for good");
    // The lock type, the index and the handler go together and must be changed together. The share
    // is a fraction, so 0.5 would read as 50%.
    addOffer<royalButton1>(board,
                           {0, "offline", "Offline Production",
                            "Earn " + cast.plain(rules::offlineShare * 100) +
                                "% of your production while the game is closed. This gold brings no points.",
                            &ButtonScore::buyRoyalUpgrade1},
                           cast);
    // Only the counts come from the rules. The names, and their singular or plural, are spelt out
    // here and have to be kept in line with headStart.
    addOffer<royalButton2>(board,
                           {1, "legacy", "Legacy of Wealth",
                            "After each ascension, start with " + std::to_string(rules::headStart[0]) + " Houses, " +
                                std::to_string(rules::headStart[1]) + " Farms and " +
                                std::to_string(rules::headStart[2]) + " Market.",
                            &ButtonScore::buyRoyalUpgrade2},
                           cast);
    addOffer<royalButton3>(board,
                           {2, "decree", "Royal Decree",
                            "Production ×" + cast.plain(rules::decreeFactor) + " for " +
                                cast.plain(rules::decreeSeconds) + " seconds of play, once for each ascension.",
                            &ButtonScore::buyRoyalUpgrade3},
                           cast);
}

} // namespace game
