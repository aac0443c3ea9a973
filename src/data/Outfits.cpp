/*
 * Builds the new-game outfit catalog from two constant tables and finds outfits by path name. Each
 * catalog row holds an outfit's names and a tier index, and the tier supplies its prices, battle
 * values and whether it starts unlocked. Entries() lists the separate members o1 to o113 as an
 * array of pointers; filling and searching both go through it, so its order ties the rows to the
 * members.
 */
#include "data/Outfits.h"

namespace lumora {
namespace {

// Every outfit of a tier shares its prices and battle values.
struct Tier {
    // The rows of kTiers are filled by position, so reordering these fields, or moving unlocked
    // ahead of them, would shift values between prices and battle values without a type error
    // among the integers.
    int32_t cost, gem, defence, shield;
    bool unlocked;
};
// Indexed by Row::tier, so a row's position is its tier number and inserting one in the middle
// would reprice every outfit above it. Only tier 0 starts unlocked, and it costs nothing. The
// shield value may repeat between neighbours, as tiers 5 and 6 both give 4, while the prices and
// defence rise at each step.
constexpr Tier kTiers[] = {
    {0, 0, 0, 0, true},  // free
    {500, 5, 1, 0, false},
    {2500, 15, 2, 1, false},
    {5000, 25, 3, 2, false},
    {10000, 50, 4, 3, false},
    {20000, 100, 5, 4, false},
    {40000, 200, 6, 4, false},
    {60000, 300, 7, 5, false},
    {80000, 400, 10, 5, false},
    {100000, 500, 15, 6, false},
    {125000, 600, 20, 7, false},
};

struct Row {
    const char* name;
    const char* pathName;
    // Index into kTiers, 0 to 10; it is used without a range check.
    int tier;
};
// Row i fills the member that Entries() lists at i, so the rows must stay in member order:
// swapping two rows would swap the outfits held by two members. The path name cannot be derived
// from the display name, as "Farmhand" is "Rags1" and "Kozane" is "SamuraiHeavy1". Rags1, Rags2
// and Rags3 are what the new heroes wear in Characters::Baseline, so they need to stay here under
// those names and in the unlocked tier. Extra rows beyond kCount do not compile, but missing ones
// would leave null names.
constexpr Row kCatalog[Outfits::kCount] = {
    {"Ariel Dress", "ArielDress", 1},  // o1
    {"Assassin Armor", "AssassinArmor", 7},  // o2
    {"Bandit Armor", "BanditArmor", 5},  // o3
    {"Bandit Light Armor", "BanditLightArmor", 2},  // o4
    {"Berserk Armor", "BerserkArmor", 5},  // o5
    {"Bishop Armor", "BishopArmor", 5},  // o6
    {"Cardinal Armor", "CardinalArmor", 10},  // o7
    {"Cataphract Armor", "CataphractArmor", 7},  // o8
    {"Chainmail Light Armor", "ChainmailLightArmor", 4},  // o9
    {"Champion Armor", "ChampionArmor", 6},  // o10
    {"Cleric", "Cleric", 7},  // o11
    {"Crusader Chainmail", "CrusaderChainmail", 9},  // o12
    {"Dark Knight", "DarkKnight", 10},  // o13
    {"Dark Mountain", "DarkMountain", 4},  // o14
    {"Deserter", "Deserter", 3},  // o15
    {"Destroyer Armor", "DestroyerArmor", 9},  // o16
    {"Druid Armor", "DruidArmor", 10},  // o17
    {"Dweller Armor", "DwellerArmor", 7},  // o18
    {"Elite Guard Armor", "EliteGuardArmor", 8},  // o19
    {"Falcon Light Armor", "FalconLightArmor", 5},  // o20
    {"Farmer Clothes", "FarmerClothes", 1},  // o21
    {"Fire Adept", "FireAdept", 2},  // o22
    {"Fire Knight Armor", "FireKnightArmor", 9},  // o23
    {"Fire Warrior Armor", "FireWarriorArmor", 8},  // o24
    {"Fire Wizard Armor", "FireWizardArmor", 10},  // o25
    {"Free Folk", "FreeFolk", 4},  // o26
    {"Guardsmen Armor", "GguardsmenArmor", 7},  // o27
    {"Gladiator Armor", "GladiatorArmor", 3},  // o28
    {"Gold Lion", "GoldLion", 5},  // o29
    {"Grey Knight", "GreyKnight", 10},  // o30
    {"Guard Armor", "GuardArmor", 6},  // o31
    {"Halberdier Armor", "HalberdierArmor", 6},  // o32
    {"Heavy Armor", "HeavyArmor", 10},  // o33
    {"Hermit", "Hermit", 3},  // o34
    {"Horse Lord", "HorseLord", 3},  // o35
    {"Hunter", "Hunter", 3},  // o36
    {"Hunter Light Armor", "HunterLightArmor", 2},  // o37
    {"Hunter Tunic", "HunterTunic", 1},  // o38
    {"Ice Wizard Armor", "IceWizardArmor", 10},  // o39
    {"Inquisitor Armor", "InquisitorArmor", 8},  // o40
    {"Iron Armor", "IronArmor", 7},  // o41
    {"Iron Islands", "IronIslands", 6},  // o42
    {"Iron Plate Armor", "IronPlateArmor", 6},  // o43
    {"Knight Armor", "KnightArmor", 7},  // o44
    {"Knight Guard Armor", "KnightArmor2", 8},  // o45
    {"Landsknecht Armor", "LandsknechtArmor", 10},  // o46
    {"Leather Jacket", "LeatherJacket", 1},  // o47
    {"Leather Light Armor", "LeatherLightArmor", 4},  // o48
    {"Leather Riveted Armor", "LeatherRivetedArmor", 5},  // o49
    {"Little Lion", "LittleLion", 4},  // o50
    {"Manticore Armor", "ManticoreArmor", 9},  // o51
    {"Marauder Armor", "MarauderArmor", 10},  // o52
    {"Mercenary Armor", "MercenaryArmor", 6},  // o53
    {"Militiaman", "Militiaman", 5},  // o54
    {"Mountain", "Mountain", 6},  // o55
    {"Necromancer Armor", "NecromancerArmor", 8},  // o56
    {"Nights Watch", "NightsWatch", 8},  // o57
    {"Shinobi Ninja", "Ninja1", 2},  // o58
    {"Ninjutsu Ninja", "Ninja2", 5},  // o59
    {"Stealth Ninja", "Ninja3", 4},  // o60
    {"Nomad", "Nomad", 2},  // o61
    {"North Warden", "NorthWarden", 3},  // o62
    {"Paladin Armor", "PaladinArmor", 9},  // o63
    {"Pathfinder Armor", "PathfinderArmor", 2},  // o64
    {"Peasant Clothing", "PeasantClothing", 1},  // o65
    {"Pyromancer Armor", "PyromancerArmor", 10},  // o66
    {"Farmhand", "Rags1", 0},  // o67
    {"Laborer", "Rags2", 0},  // o68
    {"Bumpkin", "Rags3", 0},  // o69
    {"Ranger Armor", "RangerArmor", 4},  // o70
    {"Red Lion", "RedLion", 8},  // o71
    {"Robe", "Robe", 0},  // o72
    {"Royal Archer Armor", "RoyalArcherArmor", 7},  // o73
    {"Royal Guard", "RoyalGuard", 9},  // o74
    {"Samurai Elder", "SamuraiElder", 9},  // o75
    {"Kozane", "SamuraiHeavy1", 7},  // o76
    {"Kebiki-Odoshi", "SamuraiHeavy2", 8},  // o77
    {"O-Yoroi", "SamuraiHeavy3", 9},  // o78
    {"Kabuto", "SamuraiLight1", 2},  // o79
    {"Keiko", "SamuraiLight2", 6},  // o80
    {"Tanko", "SamuraiLight3", 9},  // o81
    {"Sand Elder", "SandElder", 8},  // o82
    {"Sand Healer", "SandHealer2", 4},  // o83
    {"Sand Mage", "SandMage2", 6},  // o84
    {"Sand Shooter", "SandShooter1", 7},  // o85
    {"Heavy Sand Shooter", "SandShooter2", 5},  // o86
    {"Sand Warrior", "SandWarrior", 3},  // o87
    {"Desert Bandit", "SandWarrior1", 5},  // o88
    {"Outlander", "SandWarrior2", 6},  // o89
    {"Scout", "Scout", 2},  // o90
    {"Shaman Armor", "ShamanArmor", 3},  // o91
    {"Siege Archer Armor", "SiegeArcherArmor", 5},  // o92
    {"Slave", "Slave", 0},  // o93
    {"Sniper Armor", "SniperArmor", 4},  // o94
    {"Spearman Armor", "SpearmanArmor", 4},  // o95
    {"Spiked Armor", "SpikedArmor", 10},  // o96
    {"Storm Bringer Armor", "StormBringerArmor", 9},  // o97
    {"Swamp Elder", "SwampElder", 7},  // o98
    {"Swamp Healer", "SwampHealer2", 3},  // o99
    {"Swamp Mage", "SwampMage2", 3},  // o100
    {"Swamp Shooter", "SwampShooter2", 2},  // o101
    {"Swamp Warrior", "SwampWarrior2", 6},  // o102
    {"Thief Armor", "ThiefArmor", 8},  // o103
    {"Viking Fur Armor", "VikingFurArmor", 2},  // o104
    {"Viking Light Armor", "VikingLightArmor3", 2},  // o105
    {"Viking Rough Armor", "VikingRoughArmor1", 3},  // o106
    {"Viking Heavy Armor", "VikingRoughArmor3", 8},  // o107
    {"Wanderer", "Wanderer", 6},  // o108
    {"Warlock Armor", "WarlockArmor", 8},  // o109
    {"Water Adept", "WaterAdept", 7},  // o110
    {"Water Wizard Armor", "WaterWizardArmor", 9},  // o111
    {"Witch Armor", "WitchArmor", 4},  // o112
    {"Witch Hunter Armor", "WitchHunterArmor", 9},  // o113
};

}  // namespace

Outfits Outfits::NewGame() {
    Outfits o;
    // These pointers lead into the local record, so they serve only to fill it and must not
    // outlive this function.
    auto entries = o.Entries();
    for (int i = 0; i < kCount; ++i) {
        const Row& row = kCatalog[i];
        // For example, row 1 is Assassin Armor with tier 7, so o2 gets cost 60000, gem 300,
        // defence 7 and shield 5, and starts locked. The tier lists unlocked last while OutfitData
        // has it before the prices, which is why the values are passed one by one.
        const Tier& t = kTiers[row.tier];
        *entries[i] = OutfitData{row.name, row.pathName, t.unlocked, t.cost, t.gem, t.defence, t.shield};
    }
    return o;
}

// Gives loops an indexable view of the named members. The array is a new one on each call, but its
// pointers lead to this object's own outfits, so writing through them changes the record. They
// stay valid when another record is assigned into this one, and end with the object. A member left
// out of the list would leave a null pointer at the end, which the loops here would dereference.
std::array<OutfitData*, Outfits::kCount> Outfits::Entries() {
    auto& s = *this;
    return {&s.o1, &s.o2, &s.o3, &s.o4, &s.o5, &s.o6, &s.o7, &s.o8, &s.o9, &s.o10, &s.o11, &s.o12, &s.o13, &s.o14, &s.o15, &s.o16, &s.o17, &s.o18, &s.o19, &s.o20, &s.o21, &s.o22, &s.o23, &s.o24, &s.o25, &s.o26, &s.o27, &s.o28, &s.o29, &s.o30, &s.o31, &s.o32, &s.o33, &s.o34, &s.o35, &s.o36, &s.o37, &s.o38, &s.o39, &s.o40, &s.o41, &s.o42, &s.o43, &s.o44, &s.o45, &s.o46, &s.o47, &s.o48, &s.o49, &s.o50, &s.o51, &s.o52, &s.o53, &s.o54, &s.o55, &s.o56, &s.o57, &s.o58, &s.o59, &s.o60, &s.o61, &s.o62, &s.o63, &s.o64, &s.o65, &s.o66, &s.o67, &s.o68, &s.o69, &s.o70, &s.o71, &s.o72, &s.o73, &s.o74, &s.o75, &s.o76, &s.o77, &s.o78, &s.o79, &s.o80, &s.o81, &s.o82, &s.o83, &s.o84, &s.o85, &s.o86, &s.o87, &s.o88, &s.o89, &s.o90, &s.o91, &s.o92, &s.o93, &s.o94, &s.o95, &s.o96, &s.o97, &s.o98, &s.o99, &s.o100, &s.o101, &s.o102, &s.o103, &s.o104, &s.o105, &s.o106, &s.o107, &s.o108, &s.o109, &s.o110, &s.o111, &s.o112, &s.o113};
}

std::array<const OutfitData*, Outfits::kCount> Outfits::Entries() const {
    // Casting const away lets the long member list exist once. It does no harm because the other
    // overload only takes addresses, and the pointers become const again before they are returned.
    auto all = const_cast<Outfits*>(this)->Entries();
    std::array<const OutfitData*, kCount> out{};
    // An array of plain pointers does not convert to an array of const pointers, so they are
    // copied one at a time.
    for (int i = 0; i < kCount; ++i) out[i] = all[i];
    return out;
}

// Scans the members in order and compares the whole name, case included, so "rags1" does not find
// "Rags1". The display name is not tried. The result points into this record, so a change made
// through it is a change to the record itself.
OutfitData* Outfits::FindByPath(const std::string& pathName) {
    for (OutfitData* e : Entries())
        if (e->pathName == pathName) return e;
    // An unknown name ends here, so callers must check for null before using the result.
    return nullptr;
}

}  // namespace lumora
