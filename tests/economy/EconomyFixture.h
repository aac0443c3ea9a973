#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "platform/io/AtomicFile.h"
#include "support/EngineFixture.h"

namespace lumora::test {

// A headless engine on the manual clock with the save records of a new game on the test's
// fresh data folder, and reads of what the save files hold.
class EconomyFixture : public EngineFixture {
protected:
    explicit EconomyFixture(bool withAssets = false) : EngineFixture(withAssets) {
        GameManager::ResetForTests(dir().path());
        GameManager::cardAtkData = CardAtkData::NewGame();
    }
    ~EconomyFixture() override { GameManager::ResetForTests(dir().path()); }

    static std::optional<GameSaveData> StoredGame() {
        const auto& slot = GameManager::kGameDataSlot;
        return SaveStore::Load<GameSaveData>(slot.key, slot.file, GameManager::saveSettings);
    }
    static std::optional<CardAtkData> StoredCards() {
        const auto& slot = GameManager::kCardDataSlot;
        return SaveStore::Load<CardAtkData>(slot.key, slot.file, GameManager::saveSettings);
    }
    // The raw bytes of a save file: every write draws a fresh IV, so equal bytes mean no write.
    static std::string FileBytes(const char* file) {
        return ReadFile(SaveStore::PathOf(file, GameManager::saveSettings)).value_or(std::string());
    }
    static std::string GameFile() { return FileBytes(GameManager::kGameDataSlot.file); }
    static std::string CardFile() { return FileBytes(GameManager::kCardDataSlot.file); }
};

}  // namespace lumora::test
