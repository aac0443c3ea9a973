#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/RecordJson.h"
#include "data/SaveSettings.h"
#include "platform/core/Log.h"

namespace lumora {

// The key-value save store: each named save file holds one JSON object, an entry per key,
// inside the encryption envelope (SaveEnvelope). Files are "<name>.sav" in the settings'
// folder; names and keys are case-sensitive.
//
// A file that exists but cannot be read (not a regular file, larger than any save, not
// decryptable, not JSON, nested too deep) is never overwritten: the game's reads move it aside
// to "<name>.sav.corrupt-<stamp>-<n>" (KeepAside), log it, and go on as if it were missing, so
// the player's data stays recoverable. One that cannot be moved aside is left as it is and no
// write replaces it.
//
// A write that fails (a full disk, a folder it may not write, the folder deleted) leaves the old
// file and is kept in memory: reads see it as if it had been written, and every later save (and
// RetryPendingWrites) tries it again until the disk takes it. A data folder that vanished is made
// again, with every file the run knows written back into it. What the player must hear of (a
// failed write, a file kept aside) goes to SaveProblems.
//
// A file read or written is remembered with its identity (device, inode, size, modification
// time): while the file on disk is unchanged, key tests and reads answer from memory without
// decrypting it again.
class SaveStore {
public:
    static constexpr const char* kDefaultFile = "SaveFile";
    static constexpr const char* kExtension = ".sav";

    enum class FileState { Missing, Readable, Unreadable };
    struct FileContents {
        FileState state = FileState::Missing;
        Json entries = Json::object();
        std::string error;  // why an unreadable file could not be read
    };

    // Save files are a few hundred kilobytes; anything larger is not one.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    static std::string PathOf(const std::string& file, const SaveSettings& settings);

    // Reads one file without changing anything on disk (the support tool's reads).
    static FileContents Inspect(const std::string& path, const std::string& password);
    // Reads a save file the way the game does: an unreadable one is moved aside and reads as
    // missing.
    static FileContents Read(const std::string& file, const SaveSettings& settings);

    // Key test, in the default file or in a named one.
    static bool KeyExists(const std::string& key, const SaveSettings& settings);
    static bool KeyExists(const std::string& key, const std::string& file, const SaveSettings& settings);

    static std::optional<Json> LoadEntry(const std::string& key, const std::string& file, const SaveSettings& settings);
    // The same without copying it where the store holds the file's entries already (in memory,
    // or read and unchanged on disk): a pointer into them, valid until the store next changes;
    // otherwise the file is read into `holder` and the pointer is into that. Null when there
    // is no entry.
    static const Json* FindEntry(const std::string& key, const std::string& file, const SaveSettings& settings,
                                 std::optional<Json>& holder);

    // The entry `key` of `file` read as a record over `baseline`; fields that are missing or of
    // the wrong type keep the baseline's value and are logged. nullopt when there is no entry.
    template <SaveRecord T>
    static std::optional<T> Load(const std::string& key, const std::string& file, const SaveSettings& settings,
                                 T baseline = T{}) {
        std::optional<Json> copy;
        const Json* entry = FindEntry(key, file, settings, copy);
        if (!entry) return std::nullopt;
        if (!entry->is_object()) {
            // Keeping the copy aside may change what the store holds: read from a copy.
            if (!copy) entry = &copy.emplace(*entry);
            KeepCopyBeforeReset(key, file, settings);
        }
        std::vector<std::string> problems;
        T record = RecordFromJson(*entry, std::move(baseline), key, problems);
        for (const auto& p : problems) Log::Warn("save file '{}': {}", file, p);
        return record;
    }

    // Writes `entry` under `key` in `file`, replacing that key's entry and keeping every other
    // entry; the file is created if missing and replaced atomically. False (logged) on failure.
    static bool SaveEntry(const std::string& key, const Json& entry, const std::string& file,
                          const SaveSettings& settings);

    // Several entries of one file in one write: on disk all of them or none (a crash, a failed
    // write), never some. Entries are read through the pointers during the call.
    static bool SaveEntries(std::initializer_list<std::pair<std::string, const Json*>> entries,
                            const std::string& file, const SaveSettings& settings);

    // The same for an entry that many folders store alike: while the saves are in memory it is
    // kept as this very object, not a copy; on disk it is written as any other.
    static bool SaveSharedEntry(const std::string& key, const std::shared_ptr<const Json>& entry,
                                const std::string& file, const SaveSettings& settings);
    // Whether the entry `key` of `file` is `entry` itself: saved with SaveSharedEntry and not
    // replaced since (only ever while the saves are in memory).
    static bool HoldsShared(const std::string& key, const std::shared_ptr<const Json>& entry, const std::string& file,
                            const SaveSettings& settings);

    template <SaveRecord T>
    static bool Save(const std::string& key, const T& record, const std::string& file, const SaveSettings& settings) {
        return SaveEntry(key, RecordToJson(record), file, settings);
    }

    // Moves a file to "<path>.corrupt-<stamp>-<n>"; returns the new path, or empty when it could
    // not be moved.
    static std::string MoveAside(const std::string& path, std::string* error = nullptr);

    // A whole entry of the wrong kind (not an object) is about to start over and be written at the
    // next save: a copy of its file is kept first, as for an unreadable file. When no copy can
    // be made the file is not written for the rest of the run.
    static void KeepCopyBeforeReset(const std::string& key, const std::string& file, const SaveSettings& settings);

    // Writes that failed and wait in memory for the next save; 0 when everything is on disk.
    static int PendingWrites();
    // Saves that could not be written since the program started, however they ended (not reset).
    static int FailedWrites();
    // Writes the files whose writes wait (the folder made again first if it vanished); how many
    // still wait. The game calls it every few seconds while any do, so a save that failed
    // reaches the disk once it can even when nothing else is saved.
    static int RetryPendingWrites(const SaveSettings& settings);
    // Forgets pending writes, frozen files, the files known unchanged since read and the
    // problems waiting to be told (a new run in tests and tools).
    static void ResetState();

    // Removes the temporary files that writes interrupted by a crash left in the folder; returns
    // how many. Only at start-up, when no write is under way.
    static int RemoveStaleTemporaries(const std::string& directory);

    // Save files and moved-aside files in the folder, by file name, sorted.
    static std::vector<std::string> ListFiles(const std::string& directory);
};

}  // namespace lumora
