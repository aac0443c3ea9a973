// What a first start stores: the five global records, created in their order, with the
// values of a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <set>
#include <string>
#include <tuple>

#include "data/RecordJson.h"
#include "data/SaveFixture.h"
#include "platform/core/Log.h"

namespace lumora::test {
namespace {

// Loads the global records into an empty save folder and compares what GameManager holds, and what
// the store then contains, with the values of a new game. A load that finds no record creates one,
// keeps it in GameManager and saves it, which is why the tests can look at either side. The
// catalogs are checked twice: by totals and chosen entries, and row by row against tab-separated
// tables read by Table(). Hero looks are random, so those tests seed a generator and repeat or
// bound its draws.
class NewGameTest : public SaveFixture {};

TEST_F(NewGameTest, FirstStartCreatesTheFiveFilesInOrderWithNewGameValues) {
    // These values are checked before any load, so they are the ones GameManager starts with and
    // not something read from a record.
    EXPECT_EQ(GameManager::currentLevel, 10);
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    EXPECT_FALSE(GameManager::levelSaveData.has_value());
    ASSERT_TRUE(Files().empty());

    // The capture has to exist before the first load, or the first "Save New" line would be
    // missed.
    LogCapture log;
    // Each load creates exactly its own file, so the files appear in load order.
    const std::vector<std::pair<void (*)(), std::string>> steps = {
        {&GameManager::LoadGameData, "GameSettings.sav"}, {&GameManager::LoadCardAtkData, "CardData.sav"},
        {&GameManager::LoadOutfitData, "outfits.sav"},    {&GameManager::LoadWeaponData, "weapons.sav"},
        {&GameManager::LoadCharacterData, "characters.sav"},
    };
    // Grows by one name per step and is compared with the whole folder, so a load that also
    // created another record's file would fail at once. After the second step it holds
    // GameSettings.sav and CardData.sav.
    std::set<std::string> expected;
    for (const auto& [load, file] : steps) {
        load();
        expected.insert(file);
        const auto files = Files();
        EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), expected) << "after creating " << file;
    }
    const std::vector<std::string> newLines = {"Save New Game Data", "Save New Card Data", "Save New Outfit Data",
                                               "Save New Weapon Data", "Save New Character Data"};
    std::vector<std::string> seen;
    // Other log lines may come in between; keeping those with the prefix leaves a list whose order
    // must equal the load order.
    for (const auto& l : log.Lines())
        if (l.rfind("Save New ", 0) == 0) seen.push_back(l);
    EXPECT_EQ(seen, newLines);

    const GameSaveData& g = GameManager::gameSaveData;
    EXPECT_EQ(g.coin, 500);
    EXPECT_EQ(g.gem, 5);
    EXPECT_EQ(g.maxLevel, 1);
    EXPECT_EQ(g.playerHP, 10);
    EXPECT_EQ(std::tie(g.peak, g.match, g.heal, g.kill), std::make_tuple(1, 1, 1, 1));
    EXPECT_EQ(g.musicVolume, 1.0f);
    EXPECT_EQ(g.soundEffectVolume, 1.0f);
    EXPECT_EQ(g.shopTime, "");
    EXPECT_EQ(g.currentOffer, 0);
    EXPECT_FALSE(g.removeAds);

    // What was stored is what is held.
    auto stored = SaveStore::Load<GameSaveData>("GameSettings", "GameSettings", GameManager::saveSettings);
    // Stops here when nothing was stored, since the next line dereferences the optional.
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, g);
}

TEST_F(NewGameTest, CardTableOfANewGame) {
    GameManager::LoadCardAtkData();
    struct Row {
        const char* kind;
        const char* name;
        int attack, cost;
    };
    const Row rows[] = {
        {"WARRIOR1", "Claymore", 1, 100},  {"WARRIOR2", "Longsword", 1, 100},  {"WARRIOR3", "Greatsword", 1, 100},
        {"ARCHER1", "Crossbow", 1, 100},   {"ARCHER2", "Quiver", 1, 100},      {"ARCHER3", "Longbow", 1, 100},
        {"MAGE1", "Hatchet", 1, 100},      {"MAGE2", "Gothic Axe", 1, 100},    {"MAGE3", "Battle Axe", 1, 100},
        {"ALLATTACK", "All Attack", 6, 500}, {"SHIELD", "Shield", 1, 750},     {"HP", "Potion", 6, 250},
    };
    for (const Row& r : rows) {
        const CardData* e = GameManager::cardAtkData.Find(r.kind);
        ASSERT_NE(e, nullptr) << r.kind;
        // The second value, 1, is the same for all twelve kinds, so it is written here and not in
        // the rows.
        EXPECT_EQ(*e, (CardData{r.name, 1, r.attack, r.cost})) << r.kind;
    }
    // Find matches the whole name with its case: WARRIOR1 is found above, warrior1 is not. A kind
    // without card data gives nullptr, so callers must test the result.
    for (const char* none : {"X2", "ICE", "DIRTY", "RED", "warrior1", ""})
        EXPECT_EQ(GameManager::cardAtkData.Find(none), nullptr) << none;
    EXPECT_EQ(GameManager::cardAtkData.SHIELD.cost, 750);
    EXPECT_EQ(GameManager::cardAtkData.HP.attack, 6);
    // Field order of the stored entry is the kinds' order.
    auto entry = SaveStore::LoadEntry("CardData", "CardData", GameManager::saveSettings);
    ASSERT_TRUE(entry);
    std::vector<std::string> keys;
    // The keys are collected in the order they are iterated and compared as a vector, so a
    // reordered field fails even if its values are right.
    for (auto it = entry->begin(); it != entry->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"WARRIOR1", "WARRIOR2", "WARRIOR3", "ARCHER1", "ARCHER2", "ARCHER3",
                                              "MAGE1", "MAGE2", "MAGE3", "ALLATTACK", "SHIELD", "HP"}));
}

TEST_F(NewGameTest, OutfitCatalogOfANewGame) {
    GameManager::LoadOutfitData();
    const auto entries = GameManager::outfitData.Entries();
    ASSERT_EQ(entries.size(), 113u);

    // Tier by coin price: how many outfits, and the numbers they share.
    struct Tier {
        int gem, defence, shield, count;
        bool unlocked;
    };
    // The coin price can serve as the key because no two tiers share one. The counts add up to the
    // 113 entries: 5 + 5 + 4 x 11 + 4 x 12 + 11.
    const std::map<int, Tier> tiers = {
        {0, {0, 0, 0, 5, true}},          {500, {5, 1, 0, 5, false}},       {2500, {15, 2, 1, 11, false}},
        {5000, {25, 3, 2, 11, false}},    {10000, {50, 4, 3, 11, false}},   {20000, {100, 5, 4, 11, false}},
        {40000, {200, 6, 4, 12, false}},  {60000, {300, 7, 5, 12, false}},  {80000, {400, 10, 5, 12, false}},
        {100000, {500, 15, 6, 12, false}}, {125000, {600, 20, 7, 11, false}},
    };
    std::map<int, int> counts;
    std::set<std::string> owned;
    for (const OutfitData* o : entries) {
        // A lookup with find makes an unknown price fail with the outfit's path, where indexing
        // the map would need a non-const map and add an empty tier.
        auto t = tiers.find(o->cost);
        ASSERT_NE(t, tiers.end()) << o->pathName << " costs " << o->cost;
        EXPECT_EQ(std::make_tuple(o->gem, o->defence, o->shield, o->unlocked),
                  std::make_tuple(t->second.gem, t->second.defence, t->second.shield, t->second.unlocked))
            << o->pathName;
        ++counts[o->cost];
        if (o->unlocked) owned.insert(o->name + "/" + o->pathName);
    }
    // Indexing counts gives 0 for a price no outfit had, so a tier that vanished is reported as a
    // wrong count.
    for (const auto& [cost, t] : tiers) EXPECT_EQ(counts[cost], t.count) << "tier costing " << cost;
    EXPECT_EQ(owned, (std::set<std::string>{"Farmhand/Rags1", "Laborer/Rags2", "Bumpkin/Rags3", "Robe/Robe", "Slave/Slave"}));

    // Numbered in the alphabetical order of the path names.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const OutfitData* a, const OutfitData* b) { return a->pathName < b->pathName; }));
    const Outfits& c = GameManager::outfitData;
    EXPECT_EQ(c.o1, (OutfitData{"Ariel Dress", "ArielDress", false, 500, 5, 1, 0}));
    // The path is compared letter for letter, doubled g included, and the sort check above uses
    // the same spelling, so changing it can also move the outfit's number.
    EXPECT_EQ(c.o27.pathName, "GguardsmenArmor");
    EXPECT_EQ(c.o45, (OutfitData{"Knight Guard Armor", "KnightArmor2", false, 80000, 400, 10, 5}));
    EXPECT_EQ(c.o93, (OutfitData{"Slave", "Slave", true, 0, 0, 0, 0}));
    EXPECT_EQ(c.o113, (OutfitData{"Witch Hunter Armor", "WitchHunterArmor", false, 100000, 500, 15, 6}));
    // Three tier-10 outfits: 60 percent and 21 charges.
    EXPECT_EQ(c.o7.defence + c.o13.defence + c.o17.defence, 60);
    // No tier has more than 20 defence or 7 shield, so these sums can be reached only by three
    // outfits of the dearest tier: 3 x 20 = 60 and 3 x 7 = 21.
    EXPECT_EQ(c.o7.shield + c.o13.shield + c.o17.shield, 21);
}

TEST_F(NewGameTest, WeaponCatalogOfANewGame) {
    GameManager::LoadWeaponData();
    const Weapons& w = GameManager::weaponData;
    const auto entries = w.Entries();
    ASSERT_EQ(entries.size(), 80u);

    std::map<CharacterType, int> perHero;
    std::map<std::tuple<int, int, int>, int> combos;
    int poisonOnly = 0, bleedOnly = 0, witherOnly = 0, none = 0;
    std::set<std::string> allThree, owned;
    // A Mage's weapons lie under Axeman/, so the folder can't be derived from the type's name.
    const std::map<CharacterType, std::string> folder = {
        {CharacterType::Warrior, "Warrior/"}, {CharacterType::Archer, "Archer/"}, {CharacterType::Mage, "Axeman/"}};
    for (const WeaponData* e : entries) {
        ++perHero[e->characterType];
        ++combos[{e->cost, e->gem, e->attack}];
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        EXPECT_EQ(e->pathName.rfind(folder.at(e->characterType), 0), 0u) << e->pathName;
        // The three flags add up as 0 or 1 each, so the sum is the number of effects, from 0 to 3.
        const int effects = e->posion + e->bleed + e->wither;
        if (effects == 3) allThree.insert(e->name);
        if (effects == 0) ++none;
        // The conditional yields the counter itself, so the increment applies to the one chosen.
        // Weapons with two effects would be counted nowhere.
        if (effects == 1) (e->posion ? poisonOnly : e->bleed ? bleedOnly : witherOnly)++;
        if (e->unlocked) {
            owned.insert(e->pathName);
            // A weapon owned from the start must also be free, without attack and without effects.
            EXPECT_EQ(std::make_tuple(e->cost, e->gem, e->attack, effects), std::make_tuple(0, 0, 0, 0)) << e->name;
        }
    }
    EXPECT_EQ(perHero[CharacterType::Archer], 23);
    EXPECT_EQ(perHero[CharacterType::Mage], 24);
    EXPECT_EQ(perHero[CharacterType::Warrior], 33);
    // Coins alone don't fix the other numbers, so the key is the whole triple: 50000 coins go with
    // 250 gems five times and with 150 gems once, for w53. The counts add up to 80.
    const std::map<std::tuple<int, int, int>, int> expectedCombos = {
        {{0, 0, 0}, 3},           {{500, 5, 1}, 9},          {{4500, 25, 5}, 4},       {{4750, 25, 6}, 4},
        {{5000, 25, 7}, 4},       {{10000, 50, 10}, 4},      {{11000, 55, 7}, 6},      {{11000, 50, 11}, 2},
        {{12500, 55, 12}, 3},     {{20000, 100, 20}, 5},     {{21500, 115, 15}, 9},    {{50000, 250, 40}, 5},
        {{50000, 150, 40}, 1},    {{55000, 300, 35}, 9},     {{100000, 500, 100}, 9},  {{125000, 600, 100}, 3},
    };
    EXPECT_EQ(combos, expectedCombos);
    // With the three weapons named below these make 10 + 12 + 10 + 45 + 3 = 80, which leaves no
    // weapon with exactly two effects.
    EXPECT_EQ(std::make_tuple(poisonOnly, bleedOnly, witherOnly, none), std::make_tuple(10, 12, 10, 45));
    EXPECT_EQ(allThree, (std::set<std::string>{"Gold Dragon", "Runic Axe", "Magic Sword"}));
    EXPECT_EQ(owned, (std::set<std::string>{"Archer/FamilyBow", "Axeman/WoodcutterAxe", "Warrior/RustySword"}));
    EXPECT_EQ(w.w53, (WeaponData{CharacterType::Warrior, "Elite Knight Sword", "Warrior/EliteKnightSword", false, 50000,
                                 150, 40, false, false, false}));
    EXPECT_EQ(w.w41.pathName, "Axeman/TwoHandedWoodenMace");
    EXPECT_EQ(w.w81.pathName, "Warrior/Smallsword");
    // The field w48 exists but holds nothing but defaults, and it is not among the 80 that
    // Entries() returns.
    EXPECT_EQ(w.w48, WeaponData{});
}

// Each new game stores the catalogs it holds, also when an earlier game of the same process
// bought from them and saved (a new game's stored catalogs are made once per process).
TEST_F(NewGameTest, EveryNewGameStoresTheCatalogsItHolds) {
    // The second round is the one that matters: it starts after the first has changed and saved
    // both catalogs, so a purchase leaking into the shared new-game data would show there.
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_TRUE(Files().empty());
        GameManager::LoadOutfitData();
        GameManager::LoadWeaponData();
        EXPECT_EQ(GameManager::outfitData, Outfits::NewGame());
        EXPECT_EQ(GameManager::weaponData, Weapons::NewGame());
        const auto outfits = SaveStore::Load<Outfits>("Outfits", "outfits", GameManager::saveSettings);
        const auto weapons = SaveStore::Load<Weapons>("Weapons", "weapons", GameManager::saveSettings);
        ASSERT_TRUE(outfits && weapons);
        EXPECT_EQ(*outfits, GameManager::outfitData);
        EXPECT_EQ(*weapons, GameManager::weaponData);
        // Comparing the dumped text is stricter than comparing records, because it also covers the
        // field names and their order.
        EXPECT_EQ(SaveStore::LoadEntry("Weapons", "weapons", GameManager::saveSettings)->dump(),
                  RecordToJson(Weapons::NewGame()).dump());

        // A purchase of each, saved; the next game starts in an empty folder.
        GameManager::outfitData.o1.unlocked = true;
        GameManager::weaponData.w53.unlocked = true;
        GameManager::SaveOutfitData();
        GameManager::SaveWeaponData();
        // Proves that the purchase reached the store; without that the next round would pass
        // without having tested anything.
        ASSERT_TRUE(SaveStore::Load<Weapons>("Weapons", "weapons", GameManager::saveSettings)->w53.unlocked);
        // With a file left in place the next load would read the purchase back instead of starting
        // a new game. Restart then drops what is still held in memory.
        for (const std::string& f : Files()) std::filesystem::remove(dir().path() + "/" + f);
        Restart();
    }
}

// The rows of a tab-separated table under tests/data (lines starting with # are notes).
std::vector<std::vector<std::string>> Table(const std::string& file) {
    // Built from the source directory, so the tables are found whatever directory the test is run
    // from.
    std::ifstream in(std::string(LUMORA_SOURCE_DIR) + "/tests/data/" + file);
    // An ASSERT can't be used in a function that returns a value. A file that can't be opened
    // gives no rows, and the callers' row counts stop the test.
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        // An empty cell between two tabs is kept, but one after a final tab is dropped: "a", tab,
        // "b", tab gives two cells, not three.
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Every field of the new game's outfit catalog against the catalog table, its prices and values
// by its tier: a name, a path, a tier or an owned flag out of place fails here.
TEST_F(NewGameTest, OutfitCatalogMatchesTheTableRowByRow) {
    GameManager::LoadOutfitData();
    // Written out as JSON, the catalog can be looked up by field name, which is what the first
    // column of the table holds.
    const Json saved = WriteValue(GameManager::outfitData);
    std::map<std::string, std::vector<std::string>> tiers;  // tier -> cost, gem, defence, shield, unlocked
    for (const auto& t : Table("outfit_tiers.tsv")) tiers[t[0]] = {t[1], t[2], t[3], t[4], t[5]};
    ASSERT_EQ(tiers.size(), 11u);
    const auto rows = Table("outfit_catalog.tsv");
    ASSERT_EQ(rows.size(), 113u);
    EXPECT_EQ(saved.size(), rows.size()) << "no field beyond the table";
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        ASSERT_EQ(row.size(), 4u);
        // Needed before the lookup below, because indexing a const Json with a key it lacks is
        // undefined.
        ASSERT_TRUE(saved.contains(row[0]));
        const Json& o = saved[row[0]];
        // An unknown tier name throws here, which fails the test instead of comparing with empty
        // values.
        const auto& tier = tiers.at(row[3]);
        EXPECT_EQ(o["name"], row[1]);
        EXPECT_EQ(o["pathName"], row[2]);
        // The cells are text and the stored values are numbers, and in JSON the two never compare
        // equal, hence the conversion.
        EXPECT_EQ(o["cost"], std::stoi(tier[0]));
        EXPECT_EQ(o["gem"], std::stoi(tier[1]));
        EXPECT_EQ(o["defence"], std::stoi(tier[2]));
        EXPECT_EQ(o["shield"], std::stoi(tier[3]));
        EXPECT_EQ(o["unlocked"], tier[4] == "true");
    }
}

// Every weapon of the new game's catalog against the catalog table, field by field; the one
// numbered field the table leaves out stays empty.
TEST_F(NewGameTest, WeaponCatalogMatchesTheTableRowByRow) {
    GameManager::LoadWeaponData();
    const Json saved = WriteValue(GameManager::weaponData);
    // The stored record holds the hero's type as a number and the table holds it as a word.
    const std::map<std::string, int> heroes = {{"Warrior", static_cast<int>(CharacterType::Warrior)},
                                               {"Archer", static_cast<int>(CharacterType::Archer)},
                                               {"Mage", static_cast<int>(CharacterType::Mage)}};
    // Unlike the outfit tiers, this table has no column for ownership, so the three starting
    // weapons are listed here.
    const std::set<std::string> owned = {"w2", "w46", "w75"};
    const auto rows = Table("weapon_catalog.tsv");
    ASSERT_EQ(rows.size(), 80u);
    EXPECT_EQ(saved.size(), rows.size() + 1) << "the table's weapons and the empty w48";
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        // A trailing empty cell would be dropped by Table(), so a weapon without effects needs
        // some text in its last column to reach eight cells.
        ASSERT_EQ(row.size(), 8u);
        ASSERT_TRUE(saved.contains(row[0]));
        const Json& w = saved[row[0]];
        EXPECT_EQ(w["characterType"], heroes.at(row[1]));
        EXPECT_EQ(w["name"], row[2]);
        EXPECT_EQ(w["pathName"], row[3]);
        EXPECT_EQ(w["cost"], std::stoi(row[4]));
        EXPECT_EQ(w["gem"], std::stoi(row[5]));
        EXPECT_EQ(w["attack"], std::stoi(row[6]));
        const std::string& effects = row[7];
        // The stored key is posion and the table's word is poison. The cell is searched for the
        // word, so the order and the separator of several effects don't matter.
        EXPECT_EQ(w["posion"], effects.find("poison") != std::string::npos);
        EXPECT_EQ(w["bleed"], effects.find("bleed") != std::string::npos);
        EXPECT_EQ(w["wither"], effects.find("wither") != std::string::npos);
        EXPECT_EQ(w["unlocked"], owned.count(row[0]) == 1);
    }
    ASSERT_TRUE(saved.contains("w48"));
    EXPECT_EQ(GameManager::weaponData.w48, WeaponData{});
}

TEST_F(NewGameTest, HeroesStartInFreeItemsWithLooksDrawnInOrderFromTheSharedGenerator) {
    // The seed has to be set before the load. The second generator then starts from the same state
    // and can predict each draw.
    engine().random().InitState(20240611);
    Random expected(20240611);
    GameManager::LoadCharacterData();
    const Characters& c = GameManager::characterData;
    struct Row {
        const CharacterData* hero;
        CharacterType type;
        const char* outfit;
        const char* weapon;
    };
    const Row rows[] = {{&c.warrior, CharacterType::Warrior, "Rags1", "Warrior/RustySword"},
                        {&c.archer, CharacterType::Archer, "Rags2", "Archer/FamilyBow"},
                        {&c.axeman, CharacterType::Mage, "Rags3", "Axeman/WoodcutterAxe"}};
    for (const Row& r : rows) {
        // Hair is drawn before colour, and the heroes follow in the order of the rows. Swapping
        // these two statements or two rows would give every later draw to the wrong field.
        const int hair = expected.Int(0, 27);
        const int color = expected.Int(0, 51);
        EXPECT_EQ(*r.hero, (CharacterData{r.type, hair, color, r.outfit, r.weapon})) << r.outfit;
    }
    // Six draws, no more.
    EXPECT_EQ(engine().random().NextU32(), expected.NextU32());
}

TEST_F(NewGameTest, HairDrawsCoverTheirWholeRanges) {
    std::set<int> hairs, colors;
    // Fixed seeds make the result repeatable. 200 seeds with three heroes give 600 draws per
    // range, about 21 for each hair and 11 for each colour.
    for (int seed = 0; seed < 200; ++seed) {
        Random r(seed);
        const Characters c = Characters::NewGame(r);
        for (const CharacterData* h : {&c.warrior, &c.archer, &c.axeman}) {
            ASSERT_GE(h->hair, 0);
            ASSERT_LE(h->hair, 27);
            ASSERT_GE(h->hairColor, 0);
            ASSERT_LE(h->hairColor, 51);
            hairs.insert(h->hair);
            colors.insert(h->hairColor);
        }
    }
    // Together with the bounds checked above, 28 distinct values mean that each of 0 to 27 was
    // drawn, both ends included; the same goes for the 52 colours.
    EXPECT_EQ(hairs.size(), 28u);
    EXPECT_EQ(colors.size(), 52u);
}

}  // namespace
}  // namespace lumora::test
