/*
 * Spends a campaign player's balance greedily on upgrades and equipment. Shop and SpendCoins call
 * Spend once per currency; it takes the lowest-priced improvement from CheapestOffer, buys it and
 * asks again, because a purchase can change prices, carried attack or worn defence. The offers
 * point into the live GameManager records. Weapons and outfits are paid for and saved here, while
 * card upgrades go through the CardUpgrade component.
 */
#include "sim/CampaignShopper.h"

#include <array>
#include <string>

#include "data/GameManager.h"
#include "economy/CardUpgrade.h"
#include "platform/core/Engine.h"

namespace lumora::sim {

namespace {

enum class Currency { Coins, Gems };

struct NamedCard {
    const char* name;
    CardData* entry;
};

std::array<NamedCard, 10> UpgradableCards() {
    CardAtkData& t = GameManager::cardAtkData;
    return {{{"WARRIOR1", &t.WARRIOR1}, {"WARRIOR2", &t.WARRIOR2}, {"WARRIOR3", &t.WARRIOR3},
             {"ARCHER1", &t.ARCHER1}, {"ARCHER2", &t.ARCHER2}, {"ARCHER3", &t.ARCHER3},
             {"MAGE1", &t.MAGE1}, {"MAGE2", &t.MAGE2}, {"MAGE3", &t.MAGE3}, {"ALLATTACK", &t.ALLATTACK}}};
}

struct Hero {
    CharacterType type;
    CharacterData* record;
};

// The mage's record is the field named axeman.
std::array<Hero, 3> Heroes() {
    Characters& c = GameManager::characterData;
    return {{{CharacterType::Warrior, &c.warrior}, {CharacterType::Archer, &c.archer},
             {CharacterType::Mage, &c.axeman}}};
}

// A weapon that is not found or not unlocked counts as 0, so for such a hero any weapon with
// positive attack is an improvement.
int CarriedAttack(const CharacterData& hero) {
    const WeaponData* w = GameManager::weaponData.FindByPath(hero.weapon);
    return w && w->unlocked ? w->attack : 0;
}

int WornDefence(const CharacterData& hero) {
    const OutfitData* o = GameManager::outfitData.FindByPath(hero.outfit);
    return o && o->unlocked ? o->defence : 0;
}

// The cheapest thing on offer that the policy would buy, of one kind.
struct Offer {
    enum class Kind { None, Card, Weapon, Outfit };
    Kind kind = Kind::None;
    int price = 0;
    const NamedCard* card = nullptr;
    WeaponData* weapon = nullptr;
    OutfitData* outfit = nullptr;
    CharacterData* hero = nullptr;

    bool Cheaper(int p) const { return kind == Kind::None || p < price; }
};

// A card upgrade's price in the currency the shopper pays with, as the upgrade screen's panel
// shows it (0: not sold for it).
int CardPrice(CardUpgrade& panel, const NamedCard& c, Currency currency) {
    if (currency == Currency::Coins) return c.entry->cost;
    // Asking for a gem price leaves the panel set to this card, so Spend has to set cardName again
    // before it upgrades.
    panel.cardName = c.name;
    panel.UpdateCard();
    return panel.gem();
}

// Compares by price alone, not by how much an offer improves. Cheaper is strict, so on equal
// prices the earlier candidate stays: cards before weapons before outfits. The returned card
// points into `cards`, which must outlive the offer.
Offer CheapestOffer(CardUpgrade& panel, const std::array<NamedCard, 10>& cards, Currency currency) {
    const bool coins = currency == Currency::Coins;
    Offer best;
    for (const NamedCard& c : cards)
        if (const int price = CardPrice(panel, c, currency); price > 0 && best.Cheaper(price)) {
            best = {};
            best.kind = Offer::Kind::Card;
            best.price = price;
            best.card = &c;
        }
    for (const Hero& h : Heroes()) {
        const int carried = CarriedAttack(*h.record);
        for (WeaponData* w : GameManager::weaponData.Entries())
            if (const int price = coins ? w->cost : w->gem; w->characterType == h.type && !w->unlocked && price > 0 &&
                                                             w->attack > carried && best.Cheaper(price)) {
                best = {};
                best.kind = Offer::Kind::Weapon;
                best.price = price;
                best.weapon = w;
                best.hero = h.record;
            }
    }
    // Outfits are considered for one hero at a time, and a tie goes to the first in Heroes(). With
    // defences 4, 2 and 2 the archer is chosen and an outfit of 3 qualifies; once it is worn, the
    // mage is next.
    CharacterData* leastProtected = nullptr;
    for (const Hero& h : Heroes())
        if (!leastProtected || WornDefence(*h.record) < WornDefence(*leastProtected)) leastProtected = h.record;
    const int defence = WornDefence(*leastProtected);
    for (OutfitData* o : GameManager::outfitData.Entries())
        if (const int price = coins ? o->cost : o->gem;
            !o->unlocked && price > 0 && o->defence > defence && best.Cheaper(price)) {
            best = {};
            best.kind = Offer::Kind::Outfit;
            best.price = price;
            best.outfit = o;
            best.hero = leastProtected;
        }
    return best;
}

// Buys the cheapest improvement on offer in one currency while the balance lasts.
void Spend(Engine& engine, Currency currency, Purchases& bought) {
    const auto cards = UpgradableCards();
    GameObject* screen = engine.CreateObject("SimCardUpgrade");
    CardUpgrade* panel = screen->AddComponent<CardUpgrade>();
    const bool coins = currency == Currency::Coins;
    // A reference to the live balance: the amount spent is measured as the drop in it, which also
    // covers what UgradeCard takes.
    int32_t& balance = coins ? GameManager::gameSaveData.coin : GameManager::gameSaveData.gem;
    for (int guard = 0; guard < 10000; ++guard) {
        const Offer offer = CheapestOffer(*panel, cards, currency);
        // When the cheapest offer is out of reach, so are the others. With 300 coins, a card at
        // 120 and a weapon at 200, the card leaves 180; if its next price is 190, buying ends
        // there.
        if (offer.kind == Offer::Kind::None || offer.price > balance) break;
        const int before = balance;
        if (offer.kind == Offer::Kind::Card) {
            const int level = offer.card->entry->level;
            panel->cardName = offer.card->name;
            panel->UgradeCard(coins);
            // Without this exit the same unchanged offer would come up again until the guard ran
            // out.
            if (offer.card->entry->level == level) break;  // the screen refused it
            ++bought.cardUpgrades;
        } else if (offer.kind == Offer::Kind::Weapon) {
            balance -= offer.price;
            // Both changes feed the next pass: unlocked takes the weapon off the offers, and the
            // new path raises the hero's CarriedAttack.
            offer.weapon->unlocked = true;
            offer.hero->weapon = offer.weapon->pathName;
            GameManager::SaveGameData();
            GameManager::SaveWeaponData();
            GameManager::SaveCharacterData();
            ++bought.weapons;
        } else {
            balance -= offer.price;
            offer.outfit->unlocked = true;
            offer.hero->outfit = offer.outfit->pathName;
            GameManager::SaveGameData();
            GameManager::SaveOutfitData();
            GameManager::SaveCharacterData();
            ++bought.outfits;
        }
        (coins ? bought.coinsSpent : bought.gemsSpent) += before - balance;
    }
    engine.Destroy(screen);
}

}  // namespace

Purchases SpendCoins(Engine& engine) {
    Purchases bought;
    Spend(engine, Currency::Coins, bought);
    return bought;
}

// Coins go first, so the gems only meet the offers still left, and both passes add to the same
// Purchases.
Purchases Shop(Engine& engine, ShopPolicy policy) {
    Purchases bought;
    if (policy == ShopPolicy::None) return bought;
    Spend(engine, Currency::Coins, bought);
    if (policy == ShopPolicy::All) Spend(engine, Currency::Gems, bought);
    return bought;
}

}  // namespace lumora::sim
