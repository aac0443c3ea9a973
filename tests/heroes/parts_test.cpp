// The armour-set list holder and the fixed-set figure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "heroes/AllCharacterParts.h"
#include "heroes/CharacterManager.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace lumora::test {
namespace {

// The holder registers itself in a static instance. The destructor clears it, because a holder
// made by the next test would otherwise count as a second one and destroy its object.
class PartsTest : public EngineFixture {
protected:
    PartsTest() : EngineFixture(true) {}
    ~PartsTest() override { AllCharacterParts::instance.Reset(); }
};

TEST_F(PartsTest, ArmourSetListNamesEveryShippedSetOnceAndFeedsTheFixedFigures) {
    AllCharacterParts* parts = engine().CreateObject("Parts")->AddComponent<AllCharacterParts>();
    // The instance and the list are ready as soon as the component is added, before any frame
    // runs.
    EXPECT_EQ(AllCharacterParts::instance.get(), parts);
    ASSERT_EQ(parts->armourSets.size(), 113u);
    // A set drops repeats, so 113 entries left out of 113 means that no name is listed twice.
    std::set<std::string> unique(parts->armourSets.begin(), parts->armourSets.end());
    EXPECT_EQ(unique.size(), 113u);
    for (const std::string& name : parts->armourSets) {
        const SpriteSheet* sheet = engine().resources()->LoadSheet("ArmourSets/" + name);
        ASSERT_NE(sheet, nullptr) << name;
        // Figures index these sheets up to 11, the torso, so a sheet with fewer than twelve
        // sprites would leave parts without a picture.
        EXPECT_EQ(sheet->sprites.size(), 12u) << name;
    }
    EXPECT_FALSE(parts->warriorWeapons.empty());
    EXPECT_FALSE(parts->archerWeapons.empty());

    // The fixed figures wear the heroes' free sets: warrior 3, archer 1, axeman 2.
    const std::pair<CharacterType, const char*> heroes[] = {
        {CharacterType::Warrior, "ArmourSets/Rags1"}, {CharacterType::Archer, "ArmourSets/Rags2"},
        {CharacterType::Mage, "ArmourSets/Rags3"}};
    for (const auto& [kind, sheet] : heroes) {
        // The flag chooses between two families of images: the ones with names ending in 2 when
        // true, the plain ones when false. Both are attached in each pass, so the test also sees
        // that the other family stays empty.
        for (bool newCharacter : {true, false}) {
            GameObject* o = engine().CreateObject("Fixed");
            CharacterManager* m = o->AddComponent<CharacterManager>();
            m->characterType = kind;
            m->newCharacter = newCharacter;
            m->torso2 = o->CreateChild("torso2")->AddComponent<Image>();
            m->fingerR2 = o->CreateChild("fingerR2")->AddComponent<Image>();
            m->torso = o->CreateChild("torso")->AddComponent<Image>();
            m->shin = o->CreateChild("shin")->AddComponent<Image>();
            // Dressing happens in the first frame, so the kind, the flag and the images have to be
            // set before it.
            app().RunFrames(1);
            if (newCharacter) {
                EXPECT_EQ(m->torso2->sprite, (Sprite{sheet, 11}));
                EXPECT_EQ(m->fingerR2->sprite, (Sprite{sheet, 2}));
                EXPECT_TRUE(m->torso->sprite.Empty());
            } else {
                EXPECT_EQ(m->torso->sprite, (Sprite{sheet, 11}));
                EXPECT_EQ(m->shin->sprite, (Sprite{sheet, 9}));
                EXPECT_TRUE(m->torso2->sprite.Empty());
            }
        }
    }

    // A second holder destroys its own object; the first stays the instance.
    GameObject* second = engine().CreateObject("Parts2");
    second->AddComponent<AllCharacterParts>();
    // Destruction takes effect by the end of a frame, so one is run before looking the object up.
    // The pointer "second" must not be used after this.
    app().RunFrames(1);
    EXPECT_EQ(AllCharacterParts::instance.get(), parts);
    EXPECT_EQ(engine().Find("Parts2"), nullptr);
}

// The resources are swapped in the constructor, before a test adds a holder, because the holder
// reads its list when it is added.
class UnreadablePartsTest : public EngineFixture {
protected:
    // An assets root with no armour-set list in it.
    UnreadablePartsTest() { engine().SetResources(std::make_unique<Resources>(dir().path())); }
    ~UnreadablePartsTest() override { AllCharacterParts::instance.Reset(); }
};

TEST_F(UnreadablePartsTest, UnreadableListStaysEmptyIsLoggedAndFixedFiguresKeepTheirSprites) {
    LogCapture log;
    AllCharacterParts* parts = engine().CreateObject("Parts")->AddComponent<AllCharacterParts>();
    EXPECT_TRUE(parts->armourSets.empty());
    EXPECT_TRUE(log.Contains("Assets/Resources/ArmourSets.txt could not be read"));
    GameObject* o = engine().CreateObject("Fixed");
    CharacterManager* m = o->AddComponent<CharacterManager>();
    m->torso2 = o->CreateChild("torso2")->AddComponent<Image>();
    // A marker sprite that no armour set would produce. If the figure were dressed despite the
    // empty list, the marker would be overwritten.
    m->torso2->sprite = {"Keep", 4};
    app().RunFrames(1);
    EXPECT_EQ(m->torso2->sprite, (Sprite{"Keep", 4}));

    // Lines are read as written, one entry each, a Windows line end dropped.
    std::filesystem::create_directories(dir().path() + "/Assets/Resources");
    {
        // Binary mode writes the carriage return exactly as given. The enclosing block closes the
        // stream, so the text is on disk before it is read.
        std::ofstream f(dir().path() + "/Assets/Resources/ArmourSets.txt", std::ios::binary);
        f << "Rags1\r\nRobe\n\nGoldLion";
    }
    // The same resources object that failed before must now find the file, so a failed read is not
    // remembered. The blank line gives an empty entry and the last line counts without a line end,
    // which makes four entries.
    ASSERT_TRUE(parts->ReadArmourSets());
    EXPECT_EQ(parts->armourSets, (std::vector<std::string>{"Rags1", "Robe", "", "GoldLion"}));

    // A FIFO in its place (read afresh, by new resources) is refused at once, never waited on
    // for a writer.
    const std::string list = dir().path() + "/Assets/Resources/ArmourSets.txt";
    // The regular file has to go first, since mkfifo fails when the path already exists.
    std::filesystem::remove(list);
    ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
    engine().SetResources(std::make_unique<Resources>(dir().path()));
    // A fresh capture is needed because the first one already holds this message from the earlier
    // failure.
    LogCapture fifoLog;
    EXPECT_FALSE(parts->ReadArmourSets());
    EXPECT_TRUE(fifoLog.Contains("ArmourSets.txt could not be read"));
}

TEST_F(UnreadablePartsTest, AnUnexpectedHeroKindDressesNothing) {
    LogCapture log;
    GameObject* o = engine().CreateObject("Fixed");
    CharacterManager* m = o->AddComponent<CharacterManager>();
    // The value 7 stands for a kind the figure does not handle. It must end in one logged message
    // rather than a choice of outfit.
    m->characterType = static_cast<CharacterType>(7);
    app().RunFrames(1);
    EXPECT_EQ(log.Count("Something Went Very Wrong!"), 1);
}

}  // namespace
}  // namespace lumora::test
