#include "data/GameManager.h"

#include <algorithm>
#include <charconv>

#include "data/MemorySaves.h"
#include "data/SavePassword.h"
#include "data/SaveProblems.h"
#include "data/SaveStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDir.h"
#include "platform/io/JsonRead.h"
#include "platform/io/Settings.h"

namespace lumora {
namespace {

SaveSettings InitialSaveSettings() {
    SaveSettings s;
    s.directory = DefaultDataDir();
    // An invalid configured password leaves it empty: PrepareSaves reports it at start-up and
    // the store refuses to write rather than encrypt with it.
    std::string password;
    if (!ResolveSavePassword(password)) s.password = password;
    return s;
}

// The baseline (what fields missing from the stored record keep) is made only when there is a
// stored record to read over it.
template <SaveRecord T, typename MakeBaseline>
bool LoadStored(const GameManager::SaveSlot& slot, T& into, MakeBaseline makeBaseline) {
    if (!SaveStore::KeyExists(slot.key, slot.file, GameManager::saveSettings)) return false;
    auto loaded = SaveStore::Load<T>(slot.key, slot.file, GameManager::saveSettings, makeBaseline());
    if (!loaded) return false;
    into = std::move(*loaded);
    return true;
}

template <SaveRecord T>
void Store(const GameManager::SaveSlot& slot, const T& record) {
    SaveStore::Save(slot.key, record, slot.file, GameManager::saveSettings);
}

// A new game's catalog (the card table, outfits and weapons: the same every time) as stored, and
// what loading it back over a new game's record gives: made once per process, for the slot the
// record always goes to. Writing the catalogs out and reading them back field by field was most
// of a new game's start (every simulated battle starts one, and the play scene loads the records
// again).
template <SaveRecord T>
struct NewGameCatalog {
    std::shared_ptr<const Json> stored;
    T loaded;
    std::vector<std::string> problems;  // what a load logs (nothing, for a record as written)

    static const NewGameCatalog& For(const GameManager::SaveSlot& slot) {
        static const NewGameCatalog catalog = [&slot] {
            NewGameCatalog c;
            c.stored = std::make_shared<const Json>(RecordToJson(T::NewGame()));
            c.loaded = RecordFromJson(*c.stored, T::NewGame(), slot.key, c.problems);
            return c;
        }();
        return catalog;
    }
};

// While the saves are in memory the store keeps the stored catalog itself: an entry that is
// still that very object is the catalog as written, and loads as it did the first time.
template <SaveRecord T>
bool LoadCatalog(const GameManager::SaveSlot& slot, T& into) {
    const NewGameCatalog<T>& newGame = NewGameCatalog<T>::For(slot);
    if (SaveStore::HoldsShared(slot.key, newGame.stored, slot.file, GameManager::saveSettings)) {
        for (const auto& p : newGame.problems) Log::Warn("save file '{}': {}", slot.file, p);
        into = newGame.loaded;
        return true;
    }
    return LoadStored(slot, into, T::NewGame);
}

template <SaveRecord T>
void StoreNewGame(const GameManager::SaveSlot& slot) {
    SaveStore::SaveSharedEntry(slot.key, NewGameCatalog<T>::For(slot).stored, slot.file, GameManager::saveSettings);
}

Random& SharedRandom() {
    if (Engine* e = Engine::CurrentOrNull()) return e->random();
    // Only tools run without an engine; they never create hero records, but do not crash.
    static Random fallback(0);
    Log::Warning("no engine is running; new hero looks are drawn from a fixed seed");
    return fallback;
}

}  // namespace

SaveSettings GameManager::saveSettings = InitialSaveSettings();

std::optional<std::string> GameManager::PrepareSaves(const std::string& dataDir) {
    std::string password;
    if (auto err = ResolveSavePassword(password)) return err;
    if (auto err = PrepareDataDir(dataDir)) return err;
    saveSettings.directory = dataDir;
    saveSettings.password = std::move(password);
    if (int n = SaveStore::RemoveStaleTemporaries(dataDir))
        Log::Info("removed {} temporary save file(s) left by an interrupted write", n);
    if (int n = RemoveAtomicTemporaries(dataDir, Settings::kFileName))
        Log::Info("removed {} temporary settings file(s) left by an interrupted write", n);
    return std::nullopt;
}

std::optional<std::string> GameManager::PrepareSavesInMemory(const std::string& dataDir, const std::string& why) {
    std::string password;
    if (auto err = ResolveSavePassword(password)) return err;
    MemorySaves::SetActive(true);
    saveSettings.directory = dataDir;
    saveSettings.password = std::move(password);
    SaveProblems::Report({SaveProblem::Kind::FolderUnusable, SaveProblem::Cause::None,
                          dataDir.empty() ? std::string("(none: HOME is not set)") : dataDir, why});
    return std::nullopt;
}

void GameManager::LoadGameData() {
    if (LoadStored(kGameDataSlot, gameSaveData, [] { return GameSaveData{}; })) return;
    Log::Write("Save New Game Data");
    gameSaveData = GameSaveData{};
    SaveGameData();
}

void GameManager::LoadCardAtkData() {
    if (LoadCatalog(kCardDataSlot, cardAtkData)) return;
    cardAtkData = CardAtkData::NewGame();
    Log::Write("Save New Card Data");
    StoreNewGame<CardAtkData>(kCardDataSlot);
}

void GameManager::LoadOutfitData() {
    if (LoadCatalog(kOutfitSlot, outfitData)) return;
    outfitData = Outfits::NewGame();
    Log::Write("Save New Outfit Data");
    StoreNewGame<Outfits>(kOutfitSlot);
}

void GameManager::LoadWeaponData() {
    if (LoadCatalog(kWeaponSlot, weaponData)) return;
    weaponData = Weapons::NewGame();
    Log::Write("Save New Weapon Data");
    StoreNewGame<Weapons>(kWeaponSlot);
}

void GameManager::LoadCharacterData() {
    if (LoadStored(kCharacterSlot, characterData, Characters::Baseline)) return;
    characterData = Characters::NewGame(SharedRandom());
    Log::Write("Save New Character Data");
    SaveCharacterData();
}

void GameManager::LoadAllRecords() {
    LoadGameData();
    LoadCardAtkData();
    LoadOutfitData();
    LoadWeaponData();
    LoadCharacterData();
    // The level records are read now too: should the data folder vanish while the game runs,
    // the store writes back every file it has read (SaveStore), and these are progress.
    SaveStore::Read(SaveStore::kDefaultFile, saveSettings);
    FinishRecordedWins();
}

void GameManager::SaveGameData() { Store(kGameDataSlot, gameSaveData); }
void GameManager::SaveCardAtkData() { Store(kCardDataSlot, cardAtkData); }
void GameManager::SaveOutfitData() { Store(kOutfitSlot, outfitData); }
void GameManager::SaveWeaponData() { Store(kWeaponSlot, weaponData); }
void GameManager::SaveCharacterData() { Store(kCharacterSlot, characterData); }

std::string GameManager::LevelKey(int level) { return "Level_" + std::to_string(level); }

void GameManager::LoadLevelData(int level) {
    const std::string key = LevelKey(level);
    if (!SaveStore::KeyExists(key, saveSettings)) {
        Log::Write("Level Data Doesnt Exist");
        return;
    }
    LevelSaveData baseline;
    baseline.level = level;
    if (auto loaded = SaveStore::Load<LevelSaveData>(key, SaveStore::kDefaultFile, saveSettings, baseline))
        levelSaveData = *loaded;
}

void GameManager::SaveLevelCoins(int level, int gold, int gem) {
    const LevelSaveData record{level, false, 0, gold, gem};
    SaveStore::Save(LevelKey(level), record, SaveStore::kDefaultFile, saveSettings);
    LoadLevelData(level);
}

bool GameManager::SaveLevelData(int level, int stars, bool completed) {
    const std::string key = LevelKey(level);
    if (!SaveStore::KeyExists(key, saveSettings)) return false;
    // The slot must hold this level's record: saving another level's record under this key
    // would overwrite this level's rewards. Callers load it first; if one did not, load it now.
    if (!levelSaveData || levelSaveData->level != level) {
        Log::Warn("{} was not the loaded level record; loading it before recording the result", key);
        LoadLevelData(level);
        if (!levelSaveData || levelSaveData->level != level) return false;
    }
    LevelSaveData& record = *levelSaveData;
    if (completed && !record.complete) {
        record.complete = true;
        if (stars > record.stars) record.stars = stars;
    } else {
        Log::Write("Level wasnt completed!");
    }
    return SaveStore::Save(key, record, SaveStore::kDefaultFile, saveSettings);
}

namespace {

// The wins noted in the game record's file and not yet recorded in their levels' records:
// "Level_<n>" -> the stars earned.
Json NotedWins() {
    auto noted = SaveStore::LoadEntry(GameManager::kWinJournalKey, GameManager::kGameDataSlot.file,
                                      GameManager::saveSettings);
    return noted && noted->is_object() ? std::move(*noted) : Json::object();
}

// The game record and the note of wins, in one write.
bool SaveGameDataWithNote(const Json& noted) {
    const Json game = RecordToJson(GameManager::gameSaveData);
    return SaveStore::SaveEntries({{GameManager::kGameDataSlot.key, &game}, {GameManager::kWinJournalKey, &noted}},
                                  GameManager::kGameDataSlot.file, GameManager::saveSettings);
}

}  // namespace

void GameManager::RecordWin(int level, int stars) {
    if (level == gameSaveData.maxLevel) gameSaveData.maxLevel = SaturatingAdd(gameSaveData.maxLevel, 1);
    const std::string key = LevelKey(level);
    if (!SaveStore::KeyExists(key, saveSettings)) {
        SaveGameData();  // no record to complete (nor rewards paid from one): the unlock alone
        return;
    }
    Json noted = NotedWins();
    noted[key] = stars;
    SaveGameDataWithNote(noted);
    // Cleared only once the level's record is on disk: while it waits in memory (a failed
    // write) reads see it complete, and the note stays for a start-up to finish.
    if (SaveLevelData(level, stars, true)) {
        noted.erase(key);
        SaveGameDataWithNote(noted);
    }
}

void GameManager::FinishRecordedWins() {
    Json noted = NotedWins();
    if (noted.empty()) return;
    const std::optional<LevelSaveData> loaded = levelSaveData;
    for (auto it = noted.begin(); it != noted.end();) {
        const std::string key = it.key();
        const std::optional<int64_t> stars = JsonInt(it.value(), 0, 3);
        int level = 0;
        const char* digits = key.c_str() + std::min<size_t>(key.size(), 6);
        const auto parsed = std::from_chars(digits, key.c_str() + key.size(), level);
        const bool named = parsed.ec == std::errc{} && LevelKey(level) == key;
        if (!named || !stars) {
            Log::Warn("a noted win '{}': {} is not a level and its stars; dropped", key, it.value().dump());
            it = noted.erase(it);
            continue;
        }
        Log::Info("the win of level {} was noted but not recorded when the last run ended; recorded now", level);
        LoadLevelData(level);
        if (!SaveStore::KeyExists(key, saveSettings) || SaveLevelData(level, static_cast<int>(*stars), true))
            it = noted.erase(it);
        else
            ++it;
    }
    levelSaveData = loaded;
    SaveGameDataWithNote(noted);
}

void GameManager::ResetForTests(const std::string& dataDir) {
    currentLevel = 10;
    gameState = GameState::PLAYING;
    cardDict.clear();
    enemyDict.clear();
    levelDict.clear();
    levelSaveData.reset();
    gameSaveData = GameSaveData{};
    cardAtkData = CardAtkData{};
    outfitData = Outfits{};
    weaponData = Weapons{};
    characterData = Characters{};
    saveSettings = InitialSaveSettings();
    saveSettings.directory = dataDir;
    SaveStore::ResetState();
    FailNextWritesForTests(0, 0);
}

}  // namespace lumora
