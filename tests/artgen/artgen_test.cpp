// The generated asset tree: byte-for-byte reproducible, and every sheet has
// the sprites, in the order, that the game's figures and loaders expect.

#include "Assets.h"
#include "DecodedPng.h"
#include "CatalogNames.h"
#include "Families.h"
#include "Generator.h"
#include "TierWeapons.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace lumora::artgen;
using lumora::artgen::test::decode;
using lumora::artgen::test::Decoded;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so two unreadable files would
// compare equal. TwoRunsGiveIdenticalBytes therefore asserts that the second file exists before
// comparing.
std::vector<char> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing or malformed file makes the parser throw, which GoogleTest reports as a failure of the
// running test, so callers need no check of their own.
nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// Keeps the order of the sheet's array, so comparing the result with an expected vector checks the
// order as well as the names.
std::vector<std::string> spriteNames(const nlohmann::json& doc) {
    std::vector<std::string> names;
    for (const auto& s : doc["sprites"]) names.push_back(s["name"]);
    return names;
}

// Both trees are generated once for the suite and shared through the static paths. The tests must
// only read them: a test that changed a file would alter what the others see, whatever order they
// run in.
class GeneratedTree : public ::testing::Test {
protected:
    static fs::path first, second;

    // The process id in the folder name keeps test processes running at the same time out of each
    // other's trees. Clearing the folder first removes what an interrupted run with the same id
    // may have left, which would otherwise be counted as generated files.
    static void SetUpTestSuite() {
        const fs::path base = fs::temp_directory_path() / ("lumora_artgen_test_" + std::to_string(::getpid()));
        fs::remove_all(base);
        first = base / "a";
        second = base / "b";
        // Different thread counts must not change a single byte.
        generate(first, 0);
        generate(second, 2);
    }
    // Both trees sit under one base folder, so removing the parent of the first deletes the second
    // as well.
    static void TearDownTestSuite() { fs::remove_all(first.parent_path()); }

    // Takes a path inside the tree without its extension, such as "Monsters/Slime". It reads the
    // first tree only; the second is there just for the byte comparison.
    static nlohmann::json sidecar(const std::string& path) { return readJson(first / (path + ".json")); }
};
fs::path GeneratedTree::first;
fs::path GeneratedTree::second;

TEST_F(GeneratedTree, TwoRunsGiveIdenticalBytes) {
    std::size_t files = 0;
    // This walk finds files that are missing from the second tree or differ there, but not ones
    // that only the second has; the count below covers those.
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), first);
        ASSERT_TRUE(fs::exists(second / rel)) << rel;
        EXPECT_EQ(readBytes(entry.path()), readBytes(second / rel)) << rel;
        ++files;
    }
    std::size_t secondFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(second))
        if (entry.is_regular_file()) ++secondFiles;
    // Each file of the first tree was found in the second, so equal counts mean the second has no
    // extra ones. The lower limit after it is 2 * 245 = 490 files, which stops two nearly empty
    // trees from passing as identical.
    EXPECT_EQ(files, secondFiles);
    // 113 outfits + 80 weapons + the other families, each a file and a sidecar.
    EXPECT_GT(files, 2u * (113 + 80 + 28 + 12 + 12));
}

TEST_F(GeneratedTree, ArmourSetsListTwelvePartsInTheFigureOrder) {
    // The order is alphabetical with the side letter last. Part positions matter, so a swapped
    // pair fails even when all twelve names are there.
    const std::vector<std::string> expected = {"armL",  "armR", "finger", "forearmL", "forearmR", "handL",
                                               "handR", "leg",  "pelvis", "shin",     "sleeveR",  "torso"};
    EXPECT_EQ(armourPartNames(), expected);
    for (const OutfitName& o : outfitNames()) {
        const nlohmann::json doc = sidecar("ArmourSets/" + std::string(o.pathName));
        ASSERT_EQ(doc["sprites"].size(), 12u) << o.pathName;
        EXPECT_EQ(spriteNames(doc), expected) << o.pathName;
    }
}

TEST_F(GeneratedTree, OutfitsOfOneTierStillDiffer) {
    // Name-seeded trim and pattern: two outfits of the same tier and cut are not the same picture.
    const auto a = readBytes(first / "ArmourSets/KnightArmor.png");
    const auto b = readBytes(first / "ArmourSets/IronArmor.png"); // both tier 7 plate
    EXPECT_NE(a, b);
    const auto c = readBytes(first / "ArmourSets/Rags1.png");
    const auto d = readBytes(first / "ArmourSets/Rags2.png");
    EXPECT_NE(c, d);
}

TEST_F(GeneratedTree, BowsHaveLimbAtOneAndRiserAtTwoAndMeleeWeaponsOneSprite) {
    int bows = 0, melee = 0;
    for (const WeaponName& w : weaponNames()) {
        const std::string path = "Weapons/" + std::string(w.pathName);
        const nlohmann::json doc = sidecar(path);
        // The count is asserted before indexing because reading past the end of a constant JSON
        // array is undefined, not an error that the test could report.
        if (w.kind == WeaponKind::Bow) {
            ++bows;
            ASSERT_EQ(doc["sprites"].size(), 3u) << path;
            EXPECT_EQ(doc["sprites"][1]["name"], "limb") << path;
            EXPECT_EQ(doc["sprites"][2]["name"], "riser") << path;
        } else {
            ++melee;
            ASSERT_EQ(doc["sprites"].size(), 1u) << path;
            EXPECT_EQ(doc["sprites"][0]["name"], leafName(path)) << path;
        }
    }
    EXPECT_EQ(bows, 23);
    // 23 bows and 57 melee weapons make up the 80 of the catalog; the 57 are the 33 Warrior and 24
    // Mage weapons counted in MatchTheShopCatalogShape.
    EXPECT_EQ(melee, 57);
}

TEST_F(GeneratedTree, MonstersHaveFourPosesAndBossesAreLarger) {
    const std::vector<std::string> poses = {"idle", "attack", "hit", "death"};
    const std::vector<std::string> base = {"Slime", "Goblin", "Skeleton", "Wolf", "Golem", "Dragon"};
    // Paired with the list above by position, so a new monster needs its boss at the same index.
    const std::vector<std::string> bosses = {"SlimeKing", "GoblinChief", "SkeletonLord", "WolfAlpha", "GolemTitan", "DragonElder"};
    for (std::size_t i = 0; i < base.size(); ++i) {
        const nlohmann::json m = sidecar("Monsters/" + base[i]);
        const nlohmann::json b = sidecar("Monsters/" + bosses[i]);
        EXPECT_EQ(spriteNames(m), poses) << base[i];
        EXPECT_EQ(spriteNames(b), poses) << bosses[i];
        // Size is judged by the height of the first sprite, the idle pose, and the boss must be
        // strictly taller.
        EXPECT_GT(b["sprites"][0]["h"].get<int>(), m["sprites"][0]["h"].get<int>()) << bosses[i];
    }
    // The marsh's own figure for the slime king, a boss sheet like the others.
    const nlohmann::json marsh = sidecar("Monsters/SlimeKing_Stage4");
    EXPECT_EQ(spriteNames(marsh), poses);
    EXPECT_EQ(marsh["sprites"][0]["h"], sidecar("Monsters/SlimeKing")["sprites"][0]["h"]);
}

// Every picture: the PNG has the sidecar's size, every sprite lies inside it
// and has something drawn in it.
TEST_F(GeneratedTree, EveryPictureMatchesItsSidecarAndNoSpriteIsEmpty) {
    std::size_t pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        // replace_extension changes the path it is called on, so it works on a copy and leaves the
        // directory entry alone.
        const fs::path json = fs::path(entry.path()).replace_extension(".json");
        ASSERT_TRUE(fs::exists(json)) << entry.path();
        const nlohmann::json doc = readJson(json);
        const Decoded img = decode(entry.path());
        // A PNG that cairo cannot read decodes to 0 by 0 with no pixels, so it normally stops here
        // as a size mismatch.
        ASSERT_EQ(img.width, doc["width"].get<int>()) << entry.path();
        ASSERT_EQ(img.height, doc["height"].get<int>()) << entry.path();
        ASSERT_FALSE(doc["sprites"].empty()) << entry.path();
        for (const auto& s : doc["sprites"]) {
            const int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
            // This has to be an assertion that ends the test: the pixel loop below indexes the
            // decoded picture without bounds checks, and a rectangle reaching outside would read
            // beyond its data.
            ASSERT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= img.width && y + h <= img.height)
                << entry.path() << " " << s["name"];
            // Pivots are fractions of the sprite's own size, so 0 and 1 are its edges, not pixel
            // positions.
            const double px = s["pivotX"], py = s["pivotY"];
            EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << entry.path();
            int opaque = 0;
            // Alpha is the top byte of each pixel. Only pixels more than about half opaque count,
            // so a faint shadow or soft edge does not pass for a drawing.
            for (int yy = y; yy < y + h; ++yy)
                for (int xx = x; xx < x + w; ++xx)
                    if ((img.at(xx, yy) >> 24) > 128) ++opaque;
            // The limit is a fiftieth of the sprite's area in whole numbers: a 44 by 112 sprite
            // has 4928 pixels, 4928 / 50 is 98, so at least 99 must be opaque.
            EXPECT_GT(opaque, w * h / 50) << entry.path() << " sprite " << s["name"] << " is (nearly) empty";
        }
    }
    EXPECT_GT(pictures, 260u);
}

TEST_F(GeneratedTree, EveryCatalogAndGameNameHasItsFiles) {
    std::vector<std::string> paths;
    for (const OutfitName& o : outfitNames()) paths.push_back("ArmourSets/" + std::string(o.pathName));
    for (const WeaponName& w : weaponNames()) paths.push_back("Weapons/" + std::string(w.pathName));
    // The number of styles is written out here, while the hair test below uses kHairStyles, so
    // adding a style means raising this bound too.
    for (int i = 1; i <= 28; ++i) paths.push_back("Hair/Hair_" + std::to_string(i));
    for (const char* c : {"Back", "X2", "SHIELD", "HP", "WARRIOR1", "WARRIOR2", "WARRIOR3", "ARCHER1", "ARCHER2",
                          "ARCHER3", "MAGE1", "MAGE2", "MAGE3", "ALLATTACK", "Ice", "Mud", "Matched"})
        paths.push_back(std::string("Cards/") + c);
    for (const std::string& p : paths) {
        EXPECT_TRUE(fs::exists(first / (p + ".png"))) << p;
        EXPECT_TRUE(fs::exists(first / (p + ".json"))) << p;
    }
    for (const char* c : {"X2", "SHIELD", "HP", "WARRIOR1", "ARCHER2", "MAGE3", "ALLATTACK", "Back"}) {
        const nlohmann::json doc = sidecar(std::string("Cards/") + c);
        EXPECT_EQ(doc["width"], kCardW);
        EXPECT_EQ(doc["height"], kCardH);
    }
}

// Each hero card is drawn as the weapon the card table names it after (a new game's names:
// WARRIOR1 "Claymore" ... MAGE3 "Battle Axe"), so Card Upgrades' names and pictures agree.
TEST(CardPictures, EachHeroCardShowsTheWeaponItIsNamedAfter) {
    // Rows follow the heroes array below and columns are tiers 0 to 2. The third row belongs to
    // the MAGE cards, whose hero is called Axeman in the tiers namespace.
    const char* names[3][3] = {{"Claymore", "Longsword", "Greatsword"},
                               {"Crossbow", "Quiver", "Longbow"},
                               {"Hatchet", "Gothic Axe", "Battle Axe"}};
    const tiers::Hero heroes[] = {tiers::Hero::Warrior, tiers::Hero::Archer, tiers::Hero::Axeman};
    for (int h = 0; h < 3; ++h)
        for (int t = 0; t < 3; ++t) EXPECT_STREQ(tiers::weaponName(heroes[h], t), names[h][t]) << h << " " << t;
}

TEST(CatalogNames, MatchTheShopCatalogShape) {
    const auto outfits = outfitNames();
    const auto weapons = weaponNames();
    ASSERT_EQ(outfits.size(), 113u);
    ASSERT_EQ(weapons.size(), 80u);
    std::map<int, int> perTier;
    std::set<std::string_view> outfitPaths;
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        // Outfit fields run from 1 without gaps in list order, so the outfit at index 0 has field
        // 1 and the last has 113. Weapon fields, checked further down, do have gaps.
        EXPECT_EQ(outfits[i].field, static_cast<int>(i) + 1);
        ++perTier[outfits[i].tier];
        outfitPaths.insert(outfits[i].pathName);
        if (i > 0) {
            EXPECT_LT(outfits[i - 1].pathName, outfits[i].pathName) << "outfits follow path-name order";
        }
    }
    EXPECT_EQ(outfitPaths.size(), 113u);
    // The counts add up to 113. Comparing whole maps also fails on a tier that is not listed here,
    // which separate lookups would miss.
    const std::map<int, int> expectedTiers = {{0, 5}, {1, 5}, {2, 11}, {3, 11}, {4, 11}, {5, 11},
                                              {6, 12}, {7, 12}, {8, 12}, {9, 12}, {10, 11}};
    EXPECT_EQ(perTier, expectedTiers);
    for (const char* free : {"Rags1", "Rags2", "Rags3", "Robe", "Slave"}) EXPECT_TRUE(outfitPaths.count(free)) << free;

    std::map<Hero, int> perHero;
    std::set<int> fields;
    int effects[3] = {0, 0, 0};
    for (const WeaponName& w : weapons) {
        ++perHero[w.hero];
        fields.insert(w.field);
        // Mage weapons are kept under "Axeman/", the last case here; no folder carries the name
        // Mage.
        const std::string_view folder = w.hero == Hero::Warrior ? "Warrior/" : w.hero == Hero::Archer ? "Archer/" : "Axeman/";
        EXPECT_EQ(w.pathName.substr(0, folder.size()), folder) << w.pathName;
        EXPECT_EQ(w.kind == WeaponKind::Bow, w.hero == Hero::Archer) << w.pathName;
        effects[0] += w.poison;
        effects[1] += w.bleed;
        effects[2] += w.wither;
        // A cost of zero is accepted only for these three paths, one in each hero's folder; any
        // other weapon with it fails.
        if (w.cost == 0) {
            EXPECT_TRUE(w.pathName == "Archer/FamilyBow" || w.pathName == "Axeman/WoodcutterAxe" ||
                        w.pathName == "Warrior/RustySword")
                << w.pathName;
        }
    }
    EXPECT_EQ(perHero[Hero::Archer], 23);
    EXPECT_EQ(perHero[Hero::Mage], 24);
    EXPECT_EQ(perHero[Hero::Warrior], 33);
    for (int gap : {48, 51, 55, 58, 74, 82}) EXPECT_FALSE(fields.count(gap)) << gap;
    // With 80 weapons in the list, 80 distinct fields mean that no number is used twice.
    EXPECT_EQ(fields.size(), 80u);
    // 10 poison-only, 12 bleed-only, 10 wither-only and three with all three.
    EXPECT_EQ(effects[0], 13);
    EXPECT_EQ(effects[1], 15);
    EXPECT_EQ(effects[2], 13);
}

TEST_F(GeneratedTree, HairIsNeutralAndLightSoTheGameCanTintIt) {
    for (int i = 1; i <= kHairStyles; ++i) {
        const std::string path = "Hair/Hair_" + std::to_string(i);
        const Decoded img = decode(first / (path + ".png"));
        ASSERT_GT(img.width, 0) << path;
        double lumaSum = 0;
        int opaque = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const std::uint32_t p = img.at(x, y);
                const int a = static_cast<int>(p >> 24);
                // Colours are stored multiplied by alpha, so a half-transparent white pixel would
                // read as mid grey. Only nearly opaque pixels show their real lightness.
                if (a < 250) continue;
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // A spread of 2 out of 255 leaves room for rounding while still catching a visible
                // hue.
                EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 2) << path << " has a coloured pixel";
                // Red alone can stand for lightness, because the check above holds the three
                // channels within 2 of each other.
                lumaSum += r / 255.0;
                ++opaque;
            }
        // Ends the test before the division below could have a zero count, and keeps a handful of
        // pixels from deciding the average.
        ASSERT_GT(opaque, 400) << path;
        EXPECT_GT(lumaSum / opaque, 0.6) << path << " is too dark to tint";
    }
    // Styles are distinct pictures.
    std::set<std::vector<char>> distinct;
    // Identical files collapse into one entry of the set, so the size checked next falls short of
    // kHairStyles if two styles match.
    for (int i = 1; i <= kHairStyles; ++i) distinct.insert(readBytes(first / ("Hair/Hair_" + std::to_string(i) + ".png")));
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kHairStyles));
}

// The fields stay zero when the header is refused, so a test that first asserts 16 bits stops
// there.
struct Wave {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Accepts only the plain layout of a 44-byte header with the data chunk at offset 36. If just the
// data chunk is wrong, the format fields are filled but samples stays empty, and the sample counts
// then disagree with the sidecar.
Wave readWave(const fs::path& p) {
    const std::vector<char> b = readBytes(p);
    // WAV numbers are little-endian. Going through unsigned char stops a byte above 127 from being
    // sign-extended: 0x44 followed by 0xAC gives 0xAC44, which is 44100.
    auto u16 = [&](std::size_t o) { return static_cast<int>(static_cast<unsigned char>(b[o]) | (static_cast<unsigned char>(b[o + 1]) << 8)); };
    auto u32 = [&](std::size_t o) { return static_cast<std::uint32_t>(u16(o)) | (static_cast<std::uint32_t>(u16(o + 2)) << 16); };
    Wave w;
    // The size test must come first, since the fixed offsets read afterwards all lie within the
    // first 44 bytes.
    if (b.size() < 44 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE") return w;
    w.channels = u16(22);
    w.rate = static_cast<int>(u32(24));
    w.bits = u16(34);
    const std::uint32_t bytes = u32(40);
    if (std::string(b.data() + 36, 4) != "data" || 44 + bytes != b.size()) return w;
    // u16 gives 0 to 65535, and the cast restores the sign, so 0xFFFF becomes -1. Channels stay
    // interleaved in the vector.
    for (std::size_t o = 44; o + 1 < b.size(); o += 2) w.samples.push_back(static_cast<std::int16_t>(u16(o)));
    return w;
}

int peakOf(const Wave& w) {
    int peak = 0;
    // Widening to int before abs matters for -32768, whose positive value does not fit in 16 bits.
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST_F(GeneratedTree, SoundsMatchTheirSidecarsAndMusicSitsUnderTheEffects) {
    const std::vector<std::string> music = {"menu_music", "battle_music", "win_music"};
    const std::vector<std::string> effects = {"player_atk_bow", "player_atk_sword_axe", "player_hit", "enemy_atk",
                                              "enemy_hit", "player_heal", "player_shield", "ui_click", "card_flip"};
    // The quietest effect starts above the highest possible 16-bit peak, 32768, so the first
    // effect always replaces it.
    int loudestMusic = 0, quietestEffect = 1 << 20;
    for (const std::string& name : music) {
        const Wave w = readWave(first / ("Audio/" + name + ".wav"));
        const nlohmann::json doc = sidecar("Audio/" + name);
        ASSERT_EQ(w.bits, 16) << name;
        EXPECT_EQ(w.rate, 44100) << name;
        EXPECT_EQ(doc["frequency"], 44100) << name;
        EXPECT_EQ(doc["channels"], w.channels) << name;
        // Guards the division by the channel count in the next check.
        ASSERT_GT(w.channels, 0);
        // The sidecar counts samples per channel, while the vector holds all channels together:
        // 400000 stereo values are 200000 in the sidecar.
        EXPECT_EQ(doc["samples"].get<std::size_t>(), w.samples.size() / static_cast<std::size_t>(w.channels)) << name;
        // 44100 * 4 is 176400 samples per channel, so each piece must last longer than four
        // seconds.
        EXPECT_GT(doc["samples"].get<std::size_t>(), 44100u * 4) << name << " should be a loop of a few bars";
        loudestMusic = std::max(loudestMusic, peakOf(w));
    }
    for (const std::string& name : effects) {
        const Wave w = readWave(first / ("Audio/" + name + ".wav"));
        const nlohmann::json doc = sidecar("Audio/" + name);
        ASSERT_EQ(w.bits, 16) << name;
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(doc["channels"], 1) << name;
        EXPECT_EQ(doc["samples"].get<std::size_t>(), w.samples.size()) << name;
        EXPECT_LT(w.samples.size(), 44100u * 2) << name << " should be short";
        quietestEffect = std::min(quietestEffect, peakOf(w));
    }
    EXPECT_GT(loudestMusic, 32767 / 5) << "music is not silent";
    // The quietest effect must peak at more than one and a half times the loudest music: music at
    // 10000 needs effects above 15000. The check before it keeps silence from passing, as music
    // must peak above 6553.
    EXPECT_LT(loudestMusic * 3 / 2, quietestEffect) << "music must stay well under the effects";
}

TEST_F(GeneratedTree, FontsAreTheDebianFilesAndNineSliceBordersFit) {
    EXPECT_EQ(readBytes(first / "Fonts/Display.otf"), readBytes(fontFile(Font::Display)));
    EXPECT_EQ(readBytes(first / "Fonts/Text.ttf"), readBytes(fontFile(Font::Text)));
    EXPECT_EQ(readBytes(first / "Fonts/TextBold.ttf"), readBytes(fontFile(Font::TextBold)));
    for (const char* p : {"UI/PanelParchment", "UI/PanelDark", "UI/Button", "UI/ButtonGreen", "UI/ButtonRed",
                          "UI/BarBack", "UI/BarFillRed", "UI/BarFillGold", "UI/BarFillSteel", "UI/Plate", "UI/Focus"}) {
        const nlohmann::json s = sidecar(p)["sprites"][0];
        // The key must be known to exist before it is read, because looking up a missing key in a
        // constant JSON object is undefined.
        ASSERT_TRUE(s.contains("border")) << p;
        const int border = s["border"];
        EXPECT_GT(border, 0) << p;
        // The width must leave at least one column between the two borders, while the height may
        // be used up by them: a border of 12 needs a width of 25 or more but only a height of 24.
        EXPECT_LT(2 * border, s["w"].get<int>()) << p;
        EXPECT_LE(2 * border, s["h"].get<int>()) << p;
    }
    const nlohmann::json bg = sidecar("UI/BackgroundBattle");
    EXPECT_EQ(bg["width"], 1080);
    EXPECT_EQ(bg["height"], 1920);
}

TEST(Sidecar, WritesTheLoaderFormatExactly) {
    // The first sprite has a border of -1, which must leave the key out of the text entirely; the
    // second writes its 12. The expected text also fixes the key order, the "1.0" form of a whole
    // pivot and the final newline.
    const std::vector<SpriteRect> sprites = {{"limb", 0, 0, 44, 112, 0.5, 1.0, -1}, {"riser", 46, 0, 24, 64, 0.5, 0.5, 12}};
    EXPECT_EQ(pictureSidecar(70, 112, sprites),
              "{\"width\":70,\"height\":112,\"sprites\":[{\"name\":\"limb\",\"x\":0,\"y\":0,\"w\":44,\"h\":112,"
              "\"pivotX\":0.5,\"pivotY\":1.0},{\"name\":\"riser\",\"x\":46,\"y\":0,\"w\":24,\"h\":64,\"pivotX\":0.5,"
              "\"pivotY\":0.5,\"border\":12}]}\n");
    EXPECT_EQ(soundSidecar(2, 1234), "{\"channels\":2,\"frequency\":44100,\"samples\":1234}\n");
}

} // namespace

namespace lumora::artgen {
namespace {

// The meadow's battle picture is a day: its sky (between the top bar and the horizon) bright
// and blue; the later lands keep their night skies.
TEST_F(GeneratedTree, TheMeadowFightsUnderADaySkyTheOtherLandsAtNight) {
    for (int stage = 1; stage <= 6; ++stage) {
        SCOPED_TRACE(stage);
        const Decoded img = decode(first / ("Stages/Battle_" + std::to_string(stage) + ".png"));
        // Without this a picture that failed to load would leave no samples, and the averages
        // below would divide by zero.
        ASSERT_GT(img.width, 0);
        double r = 0, g = 0, b = 0;
        int n = 0;
        // Sampling every seventh pixel both ways is enough for an average and much cheaper than
        // reading them all. Rows run from 40 to 698, so the picture must be at least 699 high.
        for (int y = 40; y < 700; y += 7)
            for (int x = 0; x < img.width; x += 7) {
                const std::uint32_t p = img.at(x, y);
                r += (p >> 16) & 0xFF;
                g += (p >> 8) & 0xFF;
                b += p & 0xFF;
                ++n;
            }
        // Divides by the sample count and by 255 at once, turning the sums into averages from 0 to
        // 1.
        r /= n * 255.0;
        g /= n * 255.0;
        b /= n * 255.0;
        // The usual Rec. 709 weights, which add up to 1, so light stays on the same 0 to 1 scale
        // as the channels.
        const double light = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        if (stage == 1) {
            EXPECT_GT(light, 0.5);
            // Brightness alone would let a white or grey sky pass, so blue must also lead red
            // clearly: with red at 0.45, blue has to be above 0.60.
            EXPECT_GT(b, r + 0.15) << "a blue sky";
        } else {
            EXPECT_LT(light, 0.3);
        }
    }
}

}  // namespace
}  // namespace lumora::artgen
