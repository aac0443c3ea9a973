#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/CardAtkData.h"
#include "data/Characters.h"
#include "data/GameSaveData.h"
#include "data/GameTypes.h"
#include "data/LevelSaveData.h"
#include "data/Outfits.h"
#include "data/SaveSettings.h"
#include "data/Weapons.h"

namespace lumora {

// The static holder of everything kept between runs and of the global run state. It owns one
// instance of each save record; every part changes a record in place and then calls its save
// operation in the same operation, so the files always hold the latest state.
//
// The record objects live as long as the program, so pointers to them and to their entries
// (the equipment lists) stay valid; a load assigns into them.
class GameManager {
public:
    // Where each global record lives: entry key and save file (both case-sensitive).
    struct SaveSlot {
        const char* key;
        const char* file;
    };
    static constexpr SaveSlot kGameDataSlot{"GameSettings", "GameSettings"};
    static constexpr SaveSlot kCardDataSlot{"CardData", "CardData"};
    static constexpr SaveSlot kOutfitSlot{"Outfits", "outfits"};
    static constexpr SaveSlot kWeaponSlot{"Weapons", "weapons"};
    static constexpr SaveSlot kCharacterSlot{"Characters", "characters"};

    static inline int32_t currentLevel = 10;
    // The stage (0-based) level select is browsing; the battle reads its level records from
    // Stage_<currentStage + 1>. Remembered for the whole run, not saved.
    static inline int currentStage = 0;
    static inline GameState gameState = GameState::PLAYING;
    // The settings of every save-store call: the data folder and the save password.
    static SaveSettings saveSettings;
    // Declared lookup tables; nothing fills or reads them yet.
    static inline std::map<std::string, std::any> cardDict;
    static inline std::map<std::string, std::any> enemyDict;
    static inline std::map<std::string, std::any> levelDict;
    // Progress record of the level loaded or created last; empty until one is.
    static inline std::optional<LevelSaveData> levelSaveData;
    static inline GameSaveData gameSaveData;
    static inline CardAtkData cardAtkData;
    static inline Outfits outfitData;
    static inline Weapons weaponData;
    static inline Characters characterData;

    // Start-up: resolves the save password, creates the data folder and checks it is writable,
    // and points saveSettings at it. Returns the error to show (naming the folder or the
    // password's source) when the game cannot keep saves; the caller stops start-up.
    static std::optional<std::string> PrepareSaves(const std::string& dataDir);
    // Start-up on a data folder that cannot be used (`why` says how): the run keeps its saves
    // and settings in memory only, and the player is told so on screen (SaveProblems). Returns
    // the error when the save password itself is unusable.
    static std::optional<std::string> PrepareSavesInMemory(const std::string& dataDir, const std::string& why);

    // Load-or-create of the five global records: the stored entry, or the new-game defaults,
    // saved at once. Called in this order by the first definitions holder of a run.
    static void LoadGameData();
    static void LoadCardAtkData();
    static void LoadOutfitData();
    static void LoadWeaponData();
    static void LoadCharacterData();
    // The five loads above, in their order, then a read of the level records (kept known should
    // the folder vanish) and FinishRecordedWins.
    static void LoadAllRecords();

    static void SaveGameData();
    static void SaveCardAtkData();
    static void SaveOutfitData();
    static void SaveWeaponData();
    static void SaveCharacterData();

    // Level progress records: "Level_<n>" in the default save file.
    static std::string LevelKey(int level);
    static void LoadLevelData(int level);
    static void SaveLevelCoins(int level, int gold, int gem);
    // True when the record is on disk (or kept in memory for the next save that can write it).
    static bool SaveLevelData(int level, int stars, bool completed);

    // A won battle, recorded so that a crash at any moment pays its rewards at most once and
    // loses nothing the player was shown. The battle has put the rewards into gameSaveData
    // (without saving); this raises maxLevel when `level` is the highest open one and writes,
    // in order: (1) the game record together with a note of the win (key kWinJournalKey of the
    // same file, one write: the rewards and the note reach the disk together or not at all),
    // (2) the level's record, complete with its stars, (3) the note cleared. A start-up after a
    // crash between (1) and (3) finds the note and completes the level (FinishRecordedWins), so
    // the next win of it is a replay that pays nothing.
    static constexpr const char* kWinJournalKey = "WinsToRecord";
    static void RecordWin(int level, int stars);
    // Completes the level records of wins noted but not recorded when the last run ended; part
    // of LoadAllRecords.
    static void FinishRecordedWins();

    // Back to the start values of a run, with the save files in `dataDir` (tests, tools).
    static void ResetForTests(const std::string& dataDir);
};

}  // namespace lumora
