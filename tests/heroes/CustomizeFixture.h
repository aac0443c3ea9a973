#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "economy/HeroTab.h"
#include "heroes/CharacterManagerMaster.h"
#include "heroes/CustomizeCharacter.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {

// The real menu scene with its customization, equipment shop and the stats panel that lives
// for the whole run.
class CustomizeFixture : public PlaySceneFixture {
protected:
    // Enters the menu (the first visit loads or creates the save records) and runs its first
    // frames; the customization of the scene, or a failed test.
    CustomizeCharacter& EnterMenu() {
        engine().LoadSceneNow("scn_menu");
        RunFrames(2);
        CustomizeCharacter* c = CustomizeCharacter::instance.get();
        if (!c) ADD_FAILURE() << "no CustomizeCharacter in the menu";
        return *c;
    }

    // Creates the new-game records on disk so a test can change them before the first scene
    // loads them (then saves what it changed).
    static void NewGameOnDisk() { GameManager::LoadAllRecords(); }

    static CharacterManagerMaster& Inventory() { return *CharacterManagerMaster::instance; }

    template <typename T>
    static T OnDisk(const GameManager::SaveSlot& slot) {
        auto r = SaveStore::Load<T>(slot.key, slot.file, GameManager::saveSettings);
        EXPECT_TRUE(r.has_value()) << slot.file;
        return r.value_or(T{});
    }

    // The raw bytes of a save file: a rewrite always changes them (a fresh IV per write).
    static std::string FileBytes(const char* file) {
        std::ifstream in(SaveStore::PathOf(file, GameManager::saveSettings), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    static CharacterInEditor* FigureOf(const Ref<GameObject>& o) { return o ? o->GetComponent<CharacterInEditor>() : nullptr; }
};

}  // namespace lumora::test
