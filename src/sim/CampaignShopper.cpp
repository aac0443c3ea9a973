/*
 * Spends a campaign player's coins in a loop that finds the cheapest worthwhile offer, buys it and
 * looks again. CheapestOffer reads the shared GameManager records afresh on each pass, so a
 * purchase changes what the next pass sees, such as the attack a hero now carries. Cards go
 * through a temporary CardUpgrade component, while weapons and outfits are written straight into
 * the records and saved. The loop ends when nothing is on offer, the cheapest offer costs more
 * than the balance, or an upgrade is refused.
 */
#include "sim/CampaignShopper.h"

#include <array>
#include <string>

#include "data/GameManager.h"
#include "economy/CardUpgrade.h"
#include "platform/core/Engine.h"

namespace lumora::sim {

namespace {

struct NamedCard {
    const char* name;
    CardData* entry;
};

// The entries point into GameManager's own card data, so the cost and level read through them are
// current after an upgrade.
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

std::array<Hero, 3> Heroes() {
    Characters& c = GameManager::characterData;
    return {{{CharacterType::Warrior, &c.warrior}, {CharacterType::Archer, &c.archer},
             {CharacterType::Mage, &c.axeman}}};
}

// A path with no record, or a weapon still locked, counts as 0, so a weapon with a positive attack
// is then an improvement.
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

    // Only a strictly lower price wins, so on equal prices the earlier candidate stays: card
    // before weapon before outfit.
    bool Cheaper(int p) const { return kind == Kind::None || p < price; }
};

Offer CheapestOffer(const std::array<NamedCard, 10>& cards) {
    Offer best;
    for (const NamedCard& c : cards)
        if (c.entry->cost > 0 && best.Cheaper(c.entry->cost)) {
            best = {};
            best.kind = Offer::Kind::Card;
            best.price = c.entry->cost;
            best.card = &c;
        }
    for (const Hero& h : Heroes()) {
        const int carried = CarriedAttack(*h.record);
        for (WeaponData* w : GameManager::weaponData.Entries())
            if (w->characterType == h.type && !w->unlocked && w->cost > 0 && w->attack > carried &&
                best.Cheaper(w->cost)) {
                best = {};
                best.kind = Offer::Kind::Weapon;
                best.price = w->cost;
                best.weapon = w;
                best.hero = h.record;
            }
    }
    // Ties keep the earlier hero: worn defences of 5, 3 and 3 choose the archer, and only outfits
    // above 3 are then considered.
    CharacterData* leastProtected = nullptr;
    for (const Hero& h : Heroes())
        if (!leastProtected || WornDefence(*h.record) < WornDefence(*leastProtected)) leastProtected = h.record;
    const int defence = WornDefence(*leastProtected);
    for (OutfitData* o : GameManager::outfitData.Entries())
        if (!o->unlocked && o->cost > 0 && o->defence > defence && best.Cheaper(o->cost)) {
            best = {};
            best.kind = Offer::Kind::Outfit;
            best.price = o->cost;
            best.outfit = o;
            best.hero = leastProtected;
        }
    return best;
}

}  // namespace

Purchases SpendCoins(Engine& engine) {
    Purchases bought;
    // Must outlive the loop, because a card offer points into this array.
    const auto cards = UpgradableCards();
    GameObject* screen = engine.CreateObject("SimCardUpgrade");
    CardUpgrade* panel = screen->AddComponent<CardUpgrade>();
    int32_t& coins = GameManager::gameSaveData.coin;
    for (int guard = 0; guard < 10000; ++guard) {
        const Offer offer = CheapestOffer(cards);
        // As this is the cheapest offer, a balance too small for it is too small for the others as
        // well.
        if (offer.kind == Offer::Kind::None || offer.price > coins) break;
        // Spending is measured as the drop in the balance, which also covers cards, whose price is
        // not deducted in this loop.
        const int before = coins;
        if (offer.kind == Offer::Kind::Card) {
            const int level = offer.card->entry->level;
            panel->cardName = offer.card->name;
            panel->UgradeCard(true);
            // An unchanged level means nothing was bought, and going on could pick the same offer
            // on pass after pass.
            if (offer.card->entry->level == level) break;  // the screen refused it
            ++bought.cardUpgrades;
        } else if (offer.kind == Offer::Kind::Weapon) {
            coins -= offer.price;
            offer.weapon->unlocked = true;
            offer.hero->weapon = offer.weapon->pathName;
            GameManager::SaveGameData();
            GameManager::SaveWeaponData();
            GameManager::SaveCharacterData();
            ++bought.weapons;
        } else {
            coins -= offer.price;
            offer.outfit->unlocked = true;
            offer.hero->outfit = offer.outfit->pathName;
            GameManager::SaveGameData();
            GameManager::SaveOutfitData();
            GameManager::SaveCharacterData();
            ++bought.outfits;
        }
        bought.coinsSpent += before - coins;
    }
    engine.Destroy(screen);
    return bought;
}

}  // namespace lumora::sim
