#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "platform/io/AtomicFile.h"
#include "support/EngineFixture.h"

namespace lumora::test {

// A headless engine and a GameManager reset onto the test's fresh data folder.
class SaveFixture : public EngineFixture {
protected:
    SaveFixture() { GameManager::ResetForTests(dir().path()); }
    ~SaveFixture() override { GameManager::ResetForTests(dir().path()); }

    // A restart of the game: statics back to their start values, same folder.
    void Restart() { GameManager::ResetForTests(dir().path()); }

    std::string SavePath(const std::string& file) const { return SaveStore::PathOf(file, GameManager::saveSettings); }

    std::vector<std::string> Files() const { return SaveStore::ListFiles(dir().path()); }

    static std::string Bytes(const std::string& path) { return ReadFile(path).value_or(std::string()); }
};

}  // namespace lumora::test
