#include "data/SaveStore.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include <sys/stat.h>

#include "data/MemorySaves.h"
#include "data/SaveEnvelope.h"
#include "data/SaveProblems.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonRead.h"
#include "platform/io/KeepAside.h"

namespace lumora {
namespace {

// Writes that did not reach the disk, by file path: the entries to put over what the file holds.
std::map<std::string, Json>& Pending() {
    static std::map<std::string, Json> pending;
    return pending;
}
// Files that must not be written this run (an unreadable one or one that had to be copied, and
// could not be kept).
std::set<std::string>& Frozen() {
    static std::set<std::string> frozen;
    return frozen;
}
int failedWrites = 0;

// A save file as this process last read or wrote it. The game is the only writer of its folder
// (it holds the folder's lock) and replaces a file by renaming a new one over it, so a file of
// the same identity (device, inode, size, modification time) under the same password holds the
// same entries: it is not decrypted and parsed again. Any other change shows as another identity.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The password is part of the match, so entries read under one password are not served to a caller
// with another.
struct KnownFile {
    FileIdentity identity;
    std::string password;
    Json entries;
};

std::map<std::string, KnownFile>& Known() {
    static std::map<std::string, KnownFile> known;
    return known;
}

// Anything but a regular file has no identity and so is never served from the cache.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005.
    return FileIdentity{st.st_dev, st.st_ino, st.st_size,
                        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Without an identity nothing could prove the entries current later, so the old cache entry is
// removed and the next read goes to the disk.
void Remember(const std::string& path, const std::optional<FileIdentity>& identity, const std::string& password,
              const Json& entries) {
    if (identity)
        Known()[path] = KnownFile{*identity, password, entries};
    else
        Known().erase(path);
}

void OverlayPending(const std::string& path, Json& entries) {
    auto it = Pending().find(path);
    if (it == Pending().end()) return;
    // Pending entries win key by key: a file with a = 1 and b = 2 and a pending b = 3 give a = 1
    // and b = 3. Keys that only Pending has are added.
    for (auto e = it->second.begin(); e != it->second.end(); ++e) entries[e.key()] = e.value();
}

// The data folder vanished while the game runs (deleted by hand or by a cleaner): it is made
// again, and every file this run read or wrote there is written back from what the store holds
// of it, so a later save of one file does not leave the others lost.
bool FolderUsable(const std::string& directory) {
    struct stat st {};
    return ::stat(directory.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool remakeFailureLogged = false;

void RestoreFolderIfGone(const std::string& directory) {
    struct stat st {};
    if (::stat(directory.c_str(), &st) == 0 || errno != ENOENT) return;  // there, or the write says why
    std::string error;
    if (!MakeDirs(directory, &error)) {
        if (!remakeFailureLogged)
            Log::Err("the data folder '{}' is gone and cannot be made again: {}", directory, error);
        remakeFailureLogged = true;
        return;  // the writes fail, are reported and tried again
    }
    remakeFailureLogged = false;
    int restored = 0;
    for (auto it = Known().begin(); it != Known().end();) {
        if (std::filesystem::path(it->first).parent_path() != std::filesystem::path(directory)) {
            ++it;
            continue;
        }
        Json whole = std::move(it->second.entries);
        OverlayPending(it->first, whole);
        Pending()[it->first] = std::move(whole);
        ++restored;
        it = Known().erase(it);
    }
    Log::Err("the data folder '{}' was deleted while the game ran; it is made again and {} save file(s) are written "
             "back from memory",
             directory, restored);
    SaveProblems::Report({SaveProblem::Kind::FolderRemade, SaveProblem::Cause::None, directory, {}});
}

// The entries of the file at `path` when it is still as last read or written, else nullptr.
const Json* KnownEntries(const std::string& path, const std::string& password) {
    auto it = Known().find(path);
    if (it == Known().end()) return nullptr;
    const auto now = IdentityOf(path);
    if (!now || !(*now == it->second.identity) || it->second.password != password) {
        if (!now) {
            // Gone with its folder: what is known of it is written back into the folder made
            // again. While the folder cannot be made (something in its way), what is known is
            // still the latest: nothing can have replaced it.
            const std::string folder = std::filesystem::path(path).parent_path().string();
            RestoreFolderIfGone(folder);
            if (!FolderUsable(folder)) {
                auto kept = Known().find(path);
                return kept == Known().end() ? nullptr : &kept->second.entries;
            }
        }
        Known().erase(path);
        return nullptr;
    }
    return &it->second.entries;
}

}  // namespace

std::string SaveStore::PathOf(const std::string& file, const SaveSettings& settings) {
    return (std::filesystem::path(settings.directory) / (file + kExtension)).string();
}

// Reports what the file itself holds: it does not overlay pending entries, fill the cache or move
// anything aside. Read adds those steps.
SaveStore::FileContents SaveStore::Inspect(const std::string& path, const std::string& password) {
    FileContents out;
    if (MemorySaves::Active()) {
        if (auto kept = MemorySaves::Entries(path)) {
            out.state = FileState::Readable;
            out.entries = std::move(*kept);
        }
        return out;
    }
    auto read = ReadFileBounded(path, kMaxFileBytes);
    if (read.status == FileReadResult::Status::Missing) return out;
    // Set ahead of the checks, so each early return below reports an existing but unusable file;
    // only the end of the function changes it to Readable.
    out.state = FileState::Unreadable;
    if (!read.ok()) {
        out.error = read.error;
        return out;
    }
    auto content = SaveEnvelope::Open(read.bytes, password, &out.error);
    if (!content) return out;
    std::string why;
    auto parsed = ParseJsonBounded<Json>(*content, &why);
    if (!parsed) {
        out.error = "the decrypted content is not JSON the game can read (" + why + ")";
        return out;
    }
    // Callers look entries up and overlay them by key, which needs an object at the top level.
    if (!parsed->is_object()) {
        out.error = "the decrypted content is not a JSON object of entries";
        return out;
    }
    out.state = FileState::Readable;
    out.entries = std::move(*parsed);
    out.error.clear();
    return out;
}

SaveStore::FileContents SaveStore::Read(const std::string& file, const SaveSettings& settings) {
    const std::string path = PathOf(file, settings);
    if (!MemorySaves::Active()) {
        if (const Json* known = KnownEntries(path, settings.password)) {
            FileContents c;
            c.state = FileState::Readable;
            c.entries = *known;
            OverlayPending(path, c.entries);
            return c;
        }
    }
    // Taken before the read: should the file be replaced meanwhile, the next read sees another
    // identity and reads it again.
    const auto identity = MemorySaves::Active() ? std::nullopt : IdentityOf(path);
    FileContents c = Inspect(path, settings.password);
    if (c.state == FileState::Readable && !MemorySaves::Active()) Remember(path, identity, settings.password, c.entries);
    struct stat st {};
    if (c.state == FileState::Unreadable && ::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        // No file there (its folder is not one, for now): nothing to keep aside; the write says why.
        c = FileContents{};
    }
    if (c.state == FileState::Unreadable) {
        std::string keepError;
        const std::string aside = MoveAside(path, &keepError);
        if (aside.empty()) {
            Log::Err("save file '{}' cannot be read ({}) and cannot be moved aside ({}); it is left as it is and "
                     "its records are not saved this run",
                     path, c.error, keepError);
            Frozen().insert(path);
            SaveProblems::Report({SaveProblem::Kind::NotKeptAside, SaveProblem::Cause::None, path, keepError});
            c.entries = Json::object();
            OverlayPending(path, c.entries);
            return c;  // still Unreadable: SaveEntry will not write over it
        }
        Log::Err("save file '{}' cannot be read ({}); kept as '{}', its records start over", path, c.error, aside);
        SaveProblems::Report({SaveProblem::Kind::KeptAside, SaveProblem::Cause::None, path, aside});
        c = FileContents{};
    }
    OverlayPending(path, c.entries);
    return c;
}

bool SaveStore::KeyExists(const std::string& key, const SaveSettings& settings) {
    return KeyExists(key, kDefaultFile, settings);
}

bool SaveStore::KeyExists(const std::string& key, const std::string& file, const SaveSettings& settings) {
    if (MemorySaves::Active()) return MemorySaves::FindEntry(PathOf(file, settings), key) != nullptr;
    const std::string path = PathOf(file, settings);
    // The cache knows nothing of pending entries, so the shortcut is taken only when this file has
    // none; otherwise Read merges them first.
    if (!Pending().count(path))
        if (const Json* known = KnownEntries(path, settings.password)) return known->contains(key);
    return Read(file, settings).entries.contains(key);
}

std::optional<Json> SaveStore::LoadEntry(const std::string& key, const std::string& file,
                                         const SaveSettings& settings) {
    std::optional<Json> holder;
    const Json* entry = FindEntry(key, file, settings, holder);
    if (!entry) return std::nullopt;
    // A filled holder means the entry was taken out of a fresh read and can be returned as it is.
    // Otherwise the pointer leads into the cache or MemorySaves, and the entry is copied.
    if (holder) return holder;
    return *entry;
}

// The result points into MemorySaves, into the cache or into holder. A cache pointer lasts only
// until that file's cache entry is replaced or dropped, for example by the next save to it, so use
// it at once or copy the entry.
const Json* SaveStore::FindEntry(const std::string& key, const std::string& file, const SaveSettings& settings,
                                 std::optional<Json>& holder) {
    const auto entryOf = [&key](const Json& entries) -> const Json* {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &*it;
    };
    if (MemorySaves::Active()) return MemorySaves::FindEntry(PathOf(file, settings), key);
    const std::string path = PathOf(file, settings);
    if (!Pending().count(path))
        if (const Json* known = KnownEntries(path, settings.password)) return entryOf(*known);
    FileContents c = Read(file, settings);
    auto it = c.entries.find(key);
    if (it == c.entries.end()) return nullptr;
    // The contents read here end with this call, so the entry is moved into the caller's holder to
    // outlive it.
    return &holder.emplace(std::move(*it));
}

namespace {

// Writes the file at `path` with its pending entries over what it holds; true when on disk.
bool Flush(const std::string& file, const std::string& path, const SaveSettings& settings) {
    if (Frozen().count(path)) {
        Log::Err("save file '{}' not written: it could not be kept aside earlier", path);
        return false;
    }
    SaveStore::FileContents c = SaveStore::Read(file, settings);  // pending entries included
    if (c.state == SaveStore::FileState::Unreadable) return false;  // logged by Read
    std::string error;
    auto sealed = SaveEnvelope::Seal(c.entries.dump(), settings.password, &error);
    if (!sealed) {
        Log::Err("save file '{}' not written: {}", path, error);
        return false;
    }
    WriteFailure failure;
    if (!WriteFileAtomic(path, *sealed, &error, &failure)) {
        struct stat st {};
        const bool oldFile = ::lstat(path.c_str(), &st) == 0;
        Log::Err("save file '{}' not written: {}; {}, and the write is kept in memory and tried again", path, error,
                 oldFile ? "the old file is kept" : "there is no earlier file");
        SaveProblems::Report(
            {SaveProblem::Kind::WriteFailed, SaveProblems::CauseOf(failure.code), path, failure.message});
        return false;
    }
    Pending().erase(path);
    Remember(path, IdentityOf(path), settings.password, c.entries);
    return true;
}

// Writes every file of the folder whose writes wait, but `except`, in the order of their paths.
void FlushPending(const SaveSettings& settings, const std::string& except) {
    std::vector<std::string> waiting;
    for (const auto& [p, _] : Pending())
        if (p != except && std::filesystem::path(p).parent_path() == std::filesystem::path(settings.directory))
            waiting.push_back(p);
    for (const auto& p : waiting) Flush(std::filesystem::path(p).stem().string(), p, settings);
}

}  // namespace

int SaveStore::RetryPendingWrites(const SaveSettings& settings) {
    if (MemorySaves::Active() || Pending().empty() || settings.password.empty()) return PendingWrites();
    RestoreFolderIfGone(settings.directory);
    FlushPending(settings, {});
    return PendingWrites();
}

bool SaveStore::SaveSharedEntry(const std::string& key, const std::shared_ptr<const Json>& entry,
                                const std::string& file, const SaveSettings& settings) {
    // An empty password goes to SaveEntry even in memory mode, so that the refusal and its log
    // line are the same. The entry must not be null on this path, as it is dereferenced.
    if (!MemorySaves::Active() || settings.password.empty()) return SaveEntry(key, *entry, file, settings);
    MemorySaves::PutShared(PathOf(file, settings), key, entry);
    return true;
}

bool SaveStore::HoldsShared(const std::string& key, const std::shared_ptr<const Json>& entry, const std::string& file,
                            const SaveSettings& settings) {
    // Compares pointers, not content: an equal entry in another object answers false, and so does
    // a null one.
    return MemorySaves::Active() && entry && MemorySaves::FindShared(PathOf(file, settings), key) == entry;
}

bool SaveStore::SaveEntry(const std::string& key, const Json& entry, const std::string& file,
                          const SaveSettings& settings) {
    return SaveEntries({{key, &entry}}, file, settings);
}

bool SaveStore::SaveEntries(std::initializer_list<std::pair<std::string, const Json*>> entries,
                            const std::string& file, const SaveSettings& settings) {
    const std::string path = PathOf(file, settings);
    if (settings.password.empty()) {
        Log::Err("save file '{}' not written: no save password is set up", path);
        return false;
    }
    if (MemorySaves::Active()) {
        for (const auto& [key, entry] : entries) MemorySaves::Put(path, key, *entry);
        return true;
    }
    RestoreFolderIfGone(settings.directory);
    // Other files whose writes failed go first.
    FlushPending(settings, path);
    Json& mine = Pending()[path];
    if (!mine.is_object()) mine = Json::object();
    for (const auto& [key, entry] : entries) mine[key] = *entry;
    if (Flush(file, path, settings)) return true;
    ++failedWrites;
    return false;
}

std::string SaveStore::MoveAside(const std::string& path, std::string* error) {
    return KeepAside(path, "corrupt", KeepMode::Move, error);
}

void SaveStore::KeepCopyBeforeReset(const std::string& key, const std::string& file, const SaveSettings& settings) {
    if (MemorySaves::Active()) return;  // nothing on disk to keep
    const std::string path = PathOf(file, settings);
    std::string error;
    const std::string kept = KeepAside(path, "corrupt", KeepMode::Copy, &error);
    if (kept.empty()) {
        Frozen().insert(path);
        SaveProblems::Report({SaveProblem::Kind::NotKeptAside, SaveProblem::Cause::None, path, error});
        Log::Err("save file '{}': entry '{}' is not a record and no copy of the file can be kept ({}); the file is "
                 "not written this run",
                 path, key, error);
    } else {
        SaveProblems::Report({SaveProblem::Kind::KeptAside, SaveProblem::Cause::None, path, kept});
        Log::Err("save file '{}': entry '{}' is not a record; a copy of the file is kept as '{}' and the record starts "
                 "over",
                 path, key, kept);
    }
}

// Counts files, not entries: two unwritten entries of one file count as 1.
int SaveStore::PendingWrites() { return static_cast<int>(Pending().size()); }
int SaveStore::FailedWrites() { return failedWrites; }

void SaveStore::ResetState() {
    Pending().clear();
    Known().clear();
    Frozen().clear();
    SaveProblems::Reset();
}

int SaveStore::RemoveStaleTemporaries(const std::string& directory) {
    return RemoveAtomicTemporaries(directory, kExtension);
}

std::vector<std::string> SaveStore::ListFiles(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(directory, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // temporary files of atomic writes
        const bool save = name.size() > 4 && name.compare(name.size() - 4, 4, kExtension) == 0;
        const bool aside = name.find(std::string(kExtension) + ".corrupt-") != std::string::npos;
        // Anything of those names is listed, links, FIFOs and folders included: the tool reports
        // what it cannot read rather than hide it.
        if (save || aside) names.push_back(name);
    }
    // Directory iteration has no defined order, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace lumora
