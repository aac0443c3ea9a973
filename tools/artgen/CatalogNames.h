/*
 * Keeps two compile-time tables, outfits and weapons, whose rows are plain structs filled by
 * position. Code can read the constant arrays directly or ask the two functions at the end for
 * vectors of the same rows. A row's path name leads to its picture: the contact sheet puts
 * "ArmourSets/" or "Weapons/" in front of such names. There is no mutable state and no order of
 * calls to keep; the care lies in the rows, where field numbers, names and paths have to be edited
 * together.
 */
#pragma once
// The outfit and weapon names the art is drawn for: path names, price tier and
// the weapon's shape. The game's own catalogs in src/data/ are the source of
// truth for play; a test keeps this list equal to them.

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumora::artgen {

// Mage is the axeman: the game's hero kinds keep that name.
enum class Hero { Warrior, Archer, Mage };

// States the shape for each weapon, because neither the hero nor the name settles it: Ninjato is a
// Katana, Bilbo a ShortSword and Gate Crusher a Hammer. In the table each kind occurs under one
// hero, as grouped here, but the compiler doesn't check that, so a Bow in a Warrior row would
// build. The values number themselves from 0 in this order, Sword 0 to Scythe 13, and inserting
// one shifts those after it.
enum class WeaponKind {
    Sword, ShortSword, Greatsword, Katana, Machete, // warrior
    Bow,                                            // archer
    Axe, Poleaxe, Hammer, Club, Morningstar, Cleaver, Sickle, Scythe // axeman
};

// The member order is part of the table format. Swapping name and pathName here would still
// compile and would turn the shown text into a path. The two string_views own nothing; they point
// at string literals, which live as long as the program, so a copied row stays valid.
struct OutfitName {
    int field;             // catalog field number: o<field>
    // Can't be turned into pathName by dropping spaces: "Kozane" is drawn as SamuraiHeavy1 and
    // "Farmhand" as Rags1. The path has to be looked up, not built, and renaming what the player
    // sees needs no new path.
    std::string_view name; // shown to the player
    std::string_view pathName;
    // Set per row and not to be read off a digit at the end of the path: Ninja1, Ninja2 and Ninja3
    // have tiers 2, 5 and 4. The rows with 0 are Rags1, Rags2, Rags3, Robe and Slave.
    int tier;              // 0 for the free outfits, else 1..10
};

// Filled from twelve values, of which four neighbouring ints and three neighbouring bools can be
// swapped without a compile error. Field 1, for example, ends in 3, 12500, 55, 12, false, false,
// false: rank 3, cost 12500, gem 55, attack 12 and no effect. Values left off the end of a row
// become zero or false, so a new member is best added last, where the existing rows keep their
// meaning.
struct WeaponName {
    // Not an array index. The numbers skip 48, 51, 55, 58, 74 and 82, so field 49 sits at index 47
    // and field 86 at index 79. Search for the number instead of subtracting one.
    int field; // catalog field number: w<field>
    Hero hero;
    std::string_view name;
    // The folder repeats the hero, with Axeman for Hero::Mage, so the two have to agree when a row
    // is added. The rest may differ from the shown name: "Wooden Mace" is
    // Axeman/TwoHandedWoodenMace and "Small Sword" is Warrior/Smallsword.
    std::string_view pathName; // "Warrior/...", "Archer/..." or "Axeman/..."
    WeaponKind kind;
    // Follows cost in bands that don't overlap: rank 1 is 500, rank 2 runs from 4500 to 5000, rank
    // 3 from 10000 to 12500, rank 4 from 20000 to 21500, and ranks 5 to 8 are 50000, 55000, 100000
    // and 125000. Nothing computes it, so a cost that leaves its band needs a new rank too.
    int priceRank; // 0 (starting weapon) .. 8 (the three top-price weapons)
    int cost;
    // Can't be computed from cost: 11000 goes with 55 for field 18 but with 50 for field 47.
    int gem;
    // Doesn't rise with price at each step. Rank 5 has 40 and no effect, while the dearer rank 6
    // has 35 plus one effect; ranks 7 and 8 both have 100 and differ in effects, one against
    // three. Sorting by attack therefore gives another order than sorting by rank.
    int attack;
    // The three flags are independent, so test each and don't stop at the first: Gold Dragon,
    // Runic Axe and Magic Sword set all three.
    bool poison;
    bool bleed;
    bool wither;
};

// Runs from field 1 to 113 with no gaps, so here a row's index is its field less one: Robe, field
// 72, is at index 71. That holds only while new rows go at the end and none is removed or moved.
// The array has no written size, and std::begin and std::end pick up new rows by themselves. Being
// inline, it's one object shared by the source files that include the header.
inline constexpr OutfitName kOutfitNames[] = {
    {1, "Ariel Dress", "ArielDress", 1},
    {2, "Assassin Armor", "AssassinArmor", 7},
    {3, "Bandit Armor", "BanditArmor", 5},
    {4, "Bandit Light Armor", "BanditLightArmor", 2},
    {5, "Berserk Armor", "BerserkArmor", 5},
    {6, "Bishop Armor", "BishopArmor", 5},
    {7, "Cardinal Armor", "CardinalArmor", 10},
    {8, "Cataphract Armor", "CataphractArmor", 7},
    {9, "Chainmail Light Armor", "ChainmailLightArmor", 4},
    {10, "Champion Armor", "ChampionArmor", 6},
    {11, "Cleric", "Cleric", 7},
    {12, "Crusader Chainmail", "CrusaderChainmail", 9},
    {13, "Dark Knight", "DarkKnight", 10},
    {14, "Dark Mountain", "DarkMountain", 4},
    {15, "Deserter", "Deserter", 3},
    {16, "Destroyer Armor", "DestroyerArmor", 9},
    {17, "Druid Armor", "DruidArmor", 10},
    {18, "Dweller Armor", "DwellerArmor", 7},
    {19, "Elite Guard Armor", "EliteGuardArmor", 8},
    {20, "Falcon Light Armor", "FalconLightArmor", 5},
    {21, "Farmer Clothes", "FarmerClothes", 1},
    {22, "Fire Adept", "FireAdept", 2},
    {23, "Fire Knight Armor", "FireKnightArmor", 9},
    {24, "Fire Warrior Armor", "FireWarriorArmor", 8},
    {25, "Fire Wizard Armor", "FireWizardArmor", 10},
    {26, "Free Folk", "FreeFolk", 4},
    {27, "Guardsmen Armor", "GguardsmenArmor", 7},
    {28, "Gladiator Armor", "GladiatorArmor", 3},
    {29, "Gold Lion", "GoldLion", 5},
    {30, "Grey Knight", "GreyKnight", 10},
    {31, "Guard Armor", "GuardArmor", 6},
    {32, "Halberdier Armor", "HalberdierArmor", 6},
    {33, "Heavy Armor", "HeavyArmor", 10},
    {34, "Hermit", "Hermit", 3},
    {35, "Horse Lord", "HorseLord", 3},
    {36, "Hunter", "Hunter", 3},
    {37, "Hunter Light Armor", "HunterLightArmor", 2},
    {38, "Hunter Tunic", "HunterTunic", 1},
    {39, "Ice Wizard Armor", "IceWizardArmor", 10},
    {40, "Inquisitor Armor", "InquisitorArmor", 8},
    {41, "Iron Armor", "IronArmor", 7},
    {42, "Iron Islands", "IronIslands", 6},
    {43, "Iron Plate Armor", "IronPlateArmor", 6},
    {44, "Knight Armor", "KnightArmor", 7},
    {45, "Knight Guard Armor", "KnightArmor2", 8},
    {46, "Landsknecht Armor", "LandsknechtArmor", 10},
    {47, "Leather Jacket", "LeatherJacket", 1},
    {48, "Leather Light Armor", "LeatherLightArmor", 4},
    {49, "Leather Riveted Armor", "LeatherRivetedArmor", 5},
    {50, "Little Lion", "LittleLion", 4},
    {51, "Manticore Armor", "ManticoreArmor", 9},
    {52, "Marauder Armor", "MarauderArmor", 10},
    {53, "Mercenary Armor", "MercenaryArmor", 6},
    {54, "Militiaman", "Militiaman", 5},
    {55, "Mountain", "Mountain", 6},
    {56, "Necromancer Armor", "NecromancerArmor", 8},
    {57, "Nights Watch", "NightsWatch", 8},
    {58, "Shinobi Ninja", "Ninja1", 2},
    {59, "Ninjutsu Ninja", "Ninja2", 5},
    {60, "Stealth Ninja", "Ninja3", 4},
    {61, "Nomad", "Nomad", 2},
    {62, "North Warden", "NorthWarden", 3},
    {63, "Paladin Armor", "PaladinArmor", 9},
    {64, "Pathfinder Armor", "PathfinderArmor", 2},
    {65, "Peasant Clothing", "PeasantClothing", 1},
    {66, "Pyromancer Armor", "PyromancerArmor", 10},
    {67, "Farmhand", "Rags1", 0},
    {68, "Laborer", "Rags2", 0},
    {69, "Bumpkin", "Rags3", 0},
    {70, "Ranger Armor", "RangerArmor", 4},
    {71, "Red Lion", "RedLion", 8},
    {72, "Robe", "Robe", 0},
    {73, "Royal Archer Armor", "RoyalArcherArmor", 7},
    {74, "Royal Guard", "RoyalGuard", 9},
    {75, "Samurai Elder", "SamuraiElder", 9},
    {76, "Kozane", "SamuraiHeavy1", 7},
    {77, "Kebiki-Odoshi", "SamuraiHeavy2", 8},
    {78, "O-Yoroi", "SamuraiHeavy3", 9},
    {79, "Kabuto", "SamuraiLight1", 2},
    {80, "Keiko", "SamuraiLight2", 6},
    {81, "Tanko", "SamuraiLight3", 9},
    {82, "Sand Elder", "SandElder", 8},
    {83, "Sand Healer", "SandHealer2", 4},
    {84, "Sand Mage", "SandMage2", 6},
    {85, "Sand Shooter", "SandShooter1", 7},
    {86, "Heavy Sand Shooter", "SandShooter2", 5},
    {87, "Sand Warrior", "SandWarrior", 3},
    {88, "Desert Bandit", "SandWarrior1", 5},
    {89, "Outlander", "SandWarrior2", 6},
    {90, "Scout", "Scout", 2},
    {91, "Shaman Armor", "ShamanArmor", 3},
    {92, "Siege Archer Armor", "SiegeArcherArmor", 5},
    {93, "Slave", "Slave", 0},
    {94, "Sniper Armor", "SniperArmor", 4},
    {95, "Spearman Armor", "SpearmanArmor", 4},
    {96, "Spiked Armor", "SpikedArmor", 10},
    {97, "Storm Bringer Armor", "StormBringerArmor", 9},
    {98, "Swamp Elder", "SwampElder", 7},
    {99, "Swamp Healer", "SwampHealer2", 3},
    {100, "Swamp Mage", "SwampMage2", 3},
    {101, "Swamp Shooter", "SwampShooter2", 2},
    {102, "Swamp Warrior", "SwampWarrior2", 6},
    {103, "Thief Armor", "ThiefArmor", 8},
    {104, "Viking Fur Armor", "VikingFurArmor", 2},
    {105, "Viking Light Armor", "VikingLightArmor3", 2},
    {106, "Viking Rough Armor", "VikingRoughArmor1", 3},
    {107, "Viking Heavy Armor", "VikingRoughArmor3", 8},
    {108, "Wanderer", "Wanderer", 6},
    {109, "Warlock Armor", "WarlockArmor", 8},
    {110, "Water Adept", "WaterAdept", 7},
    {111, "Water Wizard Armor", "WaterWizardArmor", 9},
    {112, "Witch Armor", "WitchArmor", 4},
    {113, "Witch Hunter Armor", "WitchHunterArmor", 9},
};

// Grouped by hero: fields 1 to 23 for Archer, 24 to 47 for Mage and 49 to 86 for Warrior, eighty
// rows in all. Each hero has one rank 0 row with cost, gem and attack at 0 (Family Bow, Woodcutter
// Axe, Rusty Sword) and one rank 8 row. Filter by the hero member and not by these field ranges,
// which a new number at the end would upset.
inline constexpr WeaponName kWeaponNames[] = {
    {1, Hero::Archer, "Battle Bow", "Archer/BattleBow", WeaponKind::Bow, 3, 12500, 55, 12, false, false, false},
    {2, Hero::Archer, "Family Bow", "Archer/FamilyBow", WeaponKind::Bow, 0, 0, 0, 0, false, false, false},
    {3, Hero::Archer, "Gold Dragon", "Archer/GoldDragon", WeaponKind::Bow, 8, 125000, 600, 100, true, true, true},
    {4, Hero::Archer, "Horn Bow", "Archer/HornBow", WeaponKind::Bow, 7, 100000, 500, 100, false, true, false},
    {5, Hero::Archer, "Hunter Bow", "Archer/HunterBow", WeaponKind::Bow, 7, 100000, 500, 100, false, false, true},
    {6, Hero::Archer, "Hunter Short Bow", "Archer/HunterShortBow", WeaponKind::Bow, 1, 500, 5, 1, false, false, false},
    {7, Hero::Archer, "Marauder Bow", "Archer/MarauderBow", WeaponKind::Bow, 4, 21500, 115, 15, false, false, true},
    {8, Hero::Archer, "Orc Bow", "Archer/OrcBow", WeaponKind::Bow, 6, 55000, 300, 35, false, true, false},
    {9, Hero::Archer, "Path Finder Bow", "Archer/PathFinderBow", WeaponKind::Bow, 3, 10000, 50, 10, false, false, false},
    {10, Hero::Archer, "Ranger Bow", "Archer/RangerBow", WeaponKind::Bow, 4, 21500, 115, 15, true, false, false},
    {11, Hero::Archer, "Royal Archer Bow", "Archer/RoyalArcherBow", WeaponKind::Bow, 5, 50000, 250, 40, false, false, false},
    {12, Hero::Archer, "Samurai Bow", "Archer/SamuraiBow", WeaponKind::Bow, 2, 4500, 25, 5, false, false, false},
    {13, Hero::Archer, "Sand Shooter Bow", "Archer/SandShooterBow", WeaponKind::Bow, 7, 100000, 500, 100, true, false, false},
    {14, Hero::Archer, "Scout Bow", "Archer/ScoutBow", WeaponKind::Bow, 1, 500, 5, 1, false, false, false},
    {15, Hero::Archer, "Scout Short Bow", "Archer/ScoutShortBow", WeaponKind::Bow, 1, 500, 5, 1, false, false, false},
    {16, Hero::Archer, "Sniper Bow", "Archer/SniperBow", WeaponKind::Bow, 2, 5000, 25, 7, false, false, false},
    {17, Hero::Archer, "Swamp Shooter Bow", "Archer/SwampShooterBow", WeaponKind::Bow, 6, 55000, 300, 35, true, false, false},
    {18, Hero::Archer, "Viking Hunter Bow", "Archer/VikingHunterBow", WeaponKind::Bow, 3, 11000, 55, 7, true, false, false},
    {19, Hero::Archer, "Viking Iron Bow", "Archer/VikingIronBow", WeaponKind::Bow, 4, 21500, 115, 15, false, true, false},
    {20, Hero::Archer, "Viking Long Bow", "Archer/VikingLongBow", WeaponKind::Bow, 3, 11000, 55, 7, false, true, false},
    {21, Hero::Archer, "Viking Short Bow", "Archer/VikingShortBow", WeaponKind::Bow, 2, 4750, 25, 6, false, false, false},
    {22, Hero::Archer, "Viking Wooden Bow", "Archer/VikingWoodenBow", WeaponKind::Bow, 4, 20000, 100, 20, false, false, false},
    {23, Hero::Archer, "Witch Hunter Bow", "Archer/WitchHunterBow", WeaponKind::Bow, 6, 55000, 300, 35, false, false, true},
    {24, Hero::Mage, "Berserk Axe", "Axeman/BerserkAxe", WeaponKind::Axe, 7, 100000, 500, 100, true, false, false},
    {25, Hero::Mage, "Black Hammer", "Axeman/BlackHammer", WeaponKind::Hammer, 7, 100000, 500, 100, false, true, false},
    {26, Hero::Mage, "Dark Stone Hammer", "Axeman/DarkStoneHammer", WeaponKind::Hammer, 4, 21500, 115, 15, false, false, true},
    {27, Hero::Mage, "Destroyer Axe", "Axeman/DestroyerAxe", WeaponKind::Axe, 6, 55000, 300, 35, true, false, false},
    {28, Hero::Mage, "Dread Cleaver", "Axeman/DreadCleaver", WeaponKind::Cleaver, 6, 55000, 300, 35, false, false, true},
    {29, Hero::Mage, "Free Folk Axe", "Axeman/FreeFolkAxe", WeaponKind::Axe, 3, 10000, 50, 10, false, false, false},
    {30, Hero::Mage, "Gate Crusher", "Axeman/GateCrusher", WeaponKind::Hammer, 5, 50000, 250, 40, false, false, false},
    {31, Hero::Mage, "Horse Lord Sickle", "Axeman/HorseLordSickle", WeaponKind::Sickle, 3, 11000, 55, 7, false, true, false},
    {32, Hero::Mage, "Long Hammer", "Axeman/LongHammer", WeaponKind::Hammer, 4, 20000, 100, 20, false, false, false},
    {33, Hero::Mage, "Morgenstern", "Axeman/Morgenstern", WeaponKind::Morningstar, 4, 21500, 115, 15, false, true, false},
    {34, Hero::Mage, "Old Poleaxe", "Axeman/OldPoleaxe", WeaponKind::Poleaxe, 2, 4500, 25, 5, false, false, false},
    {35, Hero::Mage, "Runic Axe", "Axeman/RunicAxe", WeaponKind::Axe, 8, 125000, 600, 100, true, true, true},
    {36, Hero::Mage, "Scythe", "Axeman/Scythe", WeaponKind::Scythe, 6, 55000, 300, 35, false, true, false},
    {37, Hero::Mage, "Small Axe", "Axeman/SmallAxe", WeaponKind::Axe, 1, 500, 5, 1, false, false, false},
    {38, Hero::Mage, "Steel Axe", "Axeman/SteelAxe", WeaponKind::Axe, 2, 5000, 25, 7, false, false, false},
    {39, Hero::Mage, "Stone Axe", "Axeman/StoneAxe", WeaponKind::Axe, 1, 500, 5, 1, false, false, false},
    {40, Hero::Mage, "Titan Hammer", "Axeman/TitanHammer", WeaponKind::Hammer, 7, 100000, 500, 100, false, false, true},
    {41, Hero::Mage, "Wooden Mace", "Axeman/TwoHandedWoodenMace", WeaponKind::Club, 1, 500, 5, 1, false, false, false},
    {42, Hero::Mage, "Viking Axe", "Axeman/VikingAxe", WeaponKind::Axe, 4, 21500, 115, 15, false, false, false},
    {43, Hero::Mage, "Viking Hunting Axe", "Axeman/VikingHuntingAxe", WeaponKind::Axe, 2, 4750, 25, 6, false, false, false},
    {44, Hero::Mage, "War Club", "Axeman/WarClub", WeaponKind::Club, 3, 11000, 55, 7, false, false, true},
    {45, Hero::Mage, "War Hammer", "Axeman/WarHammer", WeaponKind::Hammer, 3, 12500, 55, 12, false, false, false},
    {46, Hero::Mage, "Woodcutter Axe", "Axeman/WoodcutterAxe", WeaponKind::Axe, 0, 0, 0, 0, false, false, false},
    {47, Hero::Mage, "Woodcutter Poleaxe", "Axeman/WoodcutterPoleaxe", WeaponKind::Poleaxe, 3, 11000, 50, 11, false, false, false},
    {49, Hero::Warrior, "Balanced Sword", "Warrior/BalancedSword", WeaponKind::Sword, 2, 4500, 25, 5, false, false, false},
    {50, Hero::Warrior, "Bilbo", "Warrior/Bilbo", WeaponKind::ShortSword, 2, 4750, 25, 6, false, false, false},
    {52, Hero::Warrior, "Elite Guard Sword", "Warrior/EliteGuardSword", WeaponKind::Sword, 4, 20000, 100, 20, false, false, false},
    {53, Hero::Warrior, "Elite Knight Sword", "Warrior/EliteKnightSword", WeaponKind::Sword, 5, 50000, 150, 40, false, false, false},
    {54, Hero::Warrior, "Family Sword", "Warrior/FamilySword", WeaponKind::Sword, 1, 500, 5, 1, false, false, false},
    {56, Hero::Warrior, "Fire Warrior Sword", "Warrior/FireWarriorSword", WeaponKind::Sword, 7, 100000, 500, 100, false, true, false},
    {57, Hero::Warrior, "Guard Sword", "Warrior/GuardSword", WeaponKind::Sword, 3, 10000, 50, 10, false, false, false},
    {59, Hero::Warrior, "Inquisitor Sword", "Warrior/InquisitorSword", WeaponKind::Sword, 6, 55000, 300, 35, false, true, false},
    {60, Hero::Warrior, "Iron Islands Sword", "Warrior/IronIslandsSword", WeaponKind::Sword, 4, 21500, 115, 15, false, true, false},
    {61, Hero::Warrior, "Katana", "Warrior/Katana", WeaponKind::Katana, 3, 11000, 55, 7, true, false, false},
    {62, Hero::Warrior, "Knight Sword", "Warrior/KnightSword", WeaponKind::Sword, 5, 50000, 250, 40, false, false, false},
    {63, Hero::Warrior, "Lion Sword", "Warrior/LionSword", WeaponKind::Sword, 7, 100000, 500, 100, true, false, false},
    {64, Hero::Warrior, "Little Lion Sword", "Warrior/LittleLionSword", WeaponKind::Sword, 3, 12500, 55, 12, false, false, false},
    {65, Hero::Warrior, "Machete", "Warrior/Machete", WeaponKind::Machete, 2, 5000, 25, 7, false, false, false},
    {66, Hero::Warrior, "Magic Sword", "Warrior/MagicSword", WeaponKind::Sword, 8, 125000, 600, 100, true, true, true},
    {67, Hero::Warrior, "Manticore Sword", "Warrior/ManticoreSword", WeaponKind::Sword, 5, 50000, 250, 40, false, false, false},
    {68, Hero::Warrior, "Mercenary Guard Sword", "Warrior/MercenaryGuardSword", WeaponKind::Sword, 5, 50000, 250, 40, false, false, false},
    {69, Hero::Warrior, "Mercenary Sword", "Warrior/MercenarySword", WeaponKind::Sword, 4, 20000, 100, 20, false, false, false},
    {70, Hero::Warrior, "Militiaman Short Sword", "Warrior/MilitiamanShortSword", WeaponKind::ShortSword, 3, 11000, 50, 11, false, false, false},
    {71, Hero::Warrior, "Morgana", "Warrior/Morgana", WeaponKind::Sword, 6, 55000, 300, 35, true, false, false},
    {72, Hero::Warrior, "Ninjato", "Warrior/Ninjato", WeaponKind::Katana, 3, 11000, 55, 7, false, true, false},
    {73, Hero::Warrior, "North Warden Sword", "Warrior/NorthWardenSword", WeaponKind::Sword, 4, 20000, 100, 20, false, false, false},
    {75, Hero::Warrior, "Rusty Sword", "Warrior/RustySword", WeaponKind::Sword, 0, 0, 0, 0, false, false, false},
    {76, Hero::Warrior, "Sand Warrior Sword", "Warrior/SandWarriorSword", WeaponKind::Sword, 4, 21500, 115, 15, true, false, false},
    {77, Hero::Warrior, "Short Iron Katana", "Warrior/ShortIronKatana", WeaponKind::Katana, 4, 21500, 115, 15, false, false, true},
    {78, Hero::Warrior, "Short Knight Sword", "Warrior/ShortKnightSword", WeaponKind::ShortSword, 3, 10000, 50, 10, false, false, false},
    {79, Hero::Warrior, "Short Sword", "Warrior/ShortSword", WeaponKind::ShortSword, 2, 4750, 25, 6, false, false, false},
    {80, Hero::Warrior, "Slave Sword", "Warrior/SlaveSword", WeaponKind::ShortSword, 1, 500, 5, 1, false, false, false},
    {81, Hero::Warrior, "Small Sword", "Warrior/Smallsword", WeaponKind::ShortSword, 2, 4500, 25, 5, false, false, false},
    {83, Hero::Warrior, "Training Sword", "Warrior/TrainingSword", WeaponKind::ShortSword, 1, 500, 5, 1, false, false, false},
    {84, Hero::Warrior, "Viking Sword", "Warrior/VikingSword", WeaponKind::Sword, 2, 5000, 25, 7, false, false, false},
    {85, Hero::Warrior, "Wolf Sword", "Warrior/WolfSword", WeaponKind::Sword, 6, 55000, 300, 35, false, false, true},
    {86, Hero::Warrior, "Zweihander", "Warrior/Zweihander", WeaponKind::Greatsword, 7, 100000, 500, 100, false, false, true},
};

// The lists in catalog field order, for tests and for the generator.
std::vector<OutfitName> outfitNames();
// The caller owns the result and may sort or filter it without touching the table. The rows are
// copied but their text is not; it outlives the vector because it's literal data.
std::vector<WeaponName> weaponNames();

} // namespace lumora::artgen
