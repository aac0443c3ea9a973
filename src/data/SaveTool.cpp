/*
 * Runs the support tool's three commands. Arguments give the folder and the command, then the
 * password and the folder are tested, and only then does a command read files through
 * SaveStore::Inspect, which changes nothing on disk. For verify, each entry goes to CheckEntry,
 * which picks a record type and baseline by key and passes them to Check. Check gathers problems
 * as text from reading the fields, from the ranges and from the catalog names; a readable file
 * with no problem texts counts as ok.
 */
#include "data/SaveTool.h"

#include <filesystem>
#include <functional>
#include <optional>

#include "data/CardAtkData.h"
#include "data/Characters.h"
#include "data/GameManager.h"
#include "data/GameSaveData.h"
#include "data/LevelSaveData.h"
#include "data/Outfits.h"
#include "data/RecordRanges.h"
#include "data/SavePassword.h"
#include "data/SaveStore.h"
#include "data/Weapons.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDir.h"

namespace lumora {
namespace {

constexpr const char* kUsage =
    "usage: lumora-save [--data-dir DIR] list | dump FILE KEY | verify\n"
    "  list            save files in the data folder and the keys they hold\n"
    "  dump FILE KEY   the entry KEY of FILE as JSON\n"
    "  verify          check that every save file decrypts and holds whole records\n"
    "The password comes from LUMORA_SAVE_PASSWORD, else the one the game was built with.\n";

// Whether `pathName` is a name of the game's own catalog `Catalog` (Outfits, Weapons).
template <typename Catalog>
bool InCatalog(const std::string& pathName) {
    // Built once for each catalog type, at the first call, and shared by later ones. Names are
    // compared with a new game's catalog, so what the player owns plays no part. It is not const
    // because Weapons::FindByPath is a non-const method.
    static Catalog catalog = Catalog::NewGame();
    return catalog.FindByPath(pathName) != nullptr;
}

// Names a record gives that the game has no such thing for: a hero's outfit or weapon, a
// catalog entry's path name (each also names the picture drawn for it).
void NameProblems(const Characters& heroes, const std::string& key, std::vector<std::string>& problems) {
    const std::pair<const char*, const CharacterData*> each[] = {
        {"warrior", &heroes.warrior}, {"archer", &heroes.archer}, {"axeman", &heroes.axeman}};
    for (const auto& [hero, c] : each) {
        if (!InCatalog<Outfits>(c->outfit))
            problems.push_back(key + "." + hero + ".outfit names '" + c->outfit + "', which is no outfit of the game");
        if (!InCatalog<Weapons>(c->weapon))
            problems.push_back(key + "." + hero + ".weapon names '" + c->weapon + "', which is no weapon of the game");
    }
}
template <typename Catalog>
void CatalogNameProblems(const Catalog& catalog, const std::string& key, const char* what,
                         std::vector<std::string>& problems) {
    // Entries() rather than the record's fields: for Weapons it leaves out w48, whose empty path
    // name would otherwise be reported as unknown.
    for (const auto* e : catalog.Entries())
        if (!InCatalog<Catalog>(e->pathName))
            problems.push_back(key + " lists '" + e->pathName + "', which is no " + what + " of the game");
}
void NameProblems(const Outfits& c, const std::string& key, std::vector<std::string>& p) {
    CatalogNameProblems(c, key, "outfit", p);
}
void NameProblems(const Weapons& c, const std::string& key, std::vector<std::string>& p) {
    CatalogNameProblems(c, key, "weapon", p);
}
// Fallback for records that name nothing from a catalog. Overload resolution prefers the plain
// functions above for Characters, Outfits and Weapons; a new record type with names to check needs
// its own overload, or it silently lands here.
template <typename T>
void NameProblems(const T&, const std::string&, std::vector<std::string>&) {}

// Fields that are missing or of the wrong type, then values outside what play can reach, then
// names of things the game does not have.
template <SaveRecord T>
std::vector<std::string> Check(const Json& entry, const std::string& key, T baseline) {
    std::vector<std::string> problems;
    // Missing fields take the baseline's value, so the range and name checks below still get a
    // whole record, while the gap itself is already noted in `problems`.
    const T record = RecordFromJson(entry, std::move(baseline), key, problems);
    for (auto& p : RangeProblems(record, key)) problems.push_back(std::move(p));
    NameProblems(record, key, problems);
    return problems;
}

// Field problems of an entry whose key names a known record; empty for unknown keys.
std::vector<std::string> CheckEntry(const std::string& key, const Json& entry) {
    if (key == GameManager::kGameDataSlot.key) return Check(entry, key, GameSaveData{});
    if (key == GameManager::kCardDataSlot.key) return Check(entry, key, CardAtkData::NewGame());
    if (key == GameManager::kOutfitSlot.key) return Check(entry, key, Outfits::NewGame());
    if (key == GameManager::kWeaponSlot.key) return Check(entry, key, Weapons::NewGame());
    if (key == GameManager::kCharacterSlot.key) return Check(entry, key, Characters::Baseline());
    // Searching backwards from position 0 makes this a prefix test: "Level_12" matches,
    // "MyLevel_12" does not.
    if (key.rfind("Level_", 0) == 0) return Check(entry, key, LevelSaveData{});
    // An unknown key is no problem in itself, so verify passes a file that holds one.
    return {};
}

// The name is tried as given first, so "GameSettings.sav" or a kept-aside name is used whole;
// "GameSettings" gets the extension when no file has that bare name. The returned path may not
// exist, which dump learns from Inspect.
std::string ResolveFile(const std::string& dir, const std::string& file) {
    const std::string asGiven = (std::filesystem::path(dir) / file).string();
    if (FileExists(asGiven)) return asGiven;
    return asGiven + SaveStore::kExtension;
}

bool IsKeptAside(const std::string& name) { return name.find(".corrupt-") != std::string::npos; }

}  // namespace

// Options are taken out wherever they stand, so --data-dir may also follow the command. An unknown
// option stays among the words and ends in the usage text with status 2.
int RunSaveTool(const std::vector<std::string>& argsIn, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    std::string dir = DefaultDataDir();
    for (size_t i = 0; i < argsIn.size(); ++i) {
        if (argsIn[i] == "--data-dir") {
            if (i + 1 >= argsIn.size()) {
                err << "lumora-save: --data-dir needs a folder\n" << kUsage;
                return 2;
            }
            // Stepping over the value keeps it from being taken as a command word. When the option
            // is repeated, the last folder counts.
            dir = argsIn[++i];
        } else if (argsIn[i] == "--help" || argsIn[i] == "-h") {
            // Answered inside the loop, before the password or the folder is looked at, so help
            // works without either.
            out << kUsage;
            return 0;
        } else {
            args.push_back(argsIn[i]);
        }
    }
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    std::string password;
    // A returned value is the error text; none means `password` was filled in. Even list needs it,
    // since the keys lie inside the encrypted envelope.
    if (auto e = ResolveSavePassword(password)) {
        err << "lumora-save: " << *e << "\n";
        return 2;
    }
    if (dir.empty()) {
        // PrepareDataDir is called for its message. The result is dereferenced untested, so it
        // must return an error for an empty folder name.
        err << "lumora-save: " << *PrepareDataDir(dir) << "\n";
        return 1;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    // A missing folder may also set `ec`; it is let through here so that the next test can report
    // it in its own words.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        err << "lumora-save: the data folder '" << dir << "' cannot be used: " << ec.message() << "\n";
        return 1;
    }
    if (!std::filesystem::exists(status)) {
        err << "lumora-save: the data folder '" << dir << "' does not exist\n";
        return 1;
    }
    if (!std::filesystem::is_directory(status)) {
        err << "lumora-save: the data folder '" << dir << "' is not a folder\n";
        return 1;
    }

    const std::string& command = args[0];
    if (command == "list" && args.size() == 1) {
        const auto files = SaveStore::ListFiles(dir);
        if (files.empty()) out << "no save files in '" << dir << "'\n";
        for (const auto& name : files) {
            auto c = SaveStore::Inspect((std::filesystem::path(dir) / name).string(), password);
            out << name;
            if (IsKeptAside(name)) out << " (kept aside)";
            // An unreadable file is listed with its reason and the loop goes on; list still ends
            // with status 0.
            if (c.state != SaveStore::FileState::Readable) {
                out << ": cannot be read: " << c.error << "\n";
                continue;
            }
            out << ":";
            for (auto it = c.entries.begin(); it != c.entries.end(); ++it) out << " " << it.key();
            out << "\n";
        }
        return 0;
    }
    if (command == "dump" && args.size() == 3) {
        const std::string path = ResolveFile(dir, args[1]);
        auto c = SaveStore::Inspect(path, password);
        if (c.state == SaveStore::FileState::Missing) {
            err << "lumora-save: no save file '" << path << "'\n";
            return 1;
        }
        if (c.state == SaveStore::FileState::Unreadable) {
            err << "lumora-save: '" << path << "' cannot be read: " << c.error << "\n";
            return 1;
        }
        auto it = c.entries.find(args[2]);
        if (it == c.entries.end()) {
            err << "lumora-save: '" << path << "' holds no entry '" << args[2] << "'\n";
            return 1;
        }
        out << it->dump(2) << "\n";
        return 0;
    }
    if (command == "verify" && args.size() == 1) {
        int bad = 0;
        int checked = 0;
        for (const auto& name : SaveStore::ListFiles(dir)) {
            // Kept-aside files are noted but neither counted nor bad, so a folder holding nothing
            // else still verifies with status 0.
            if (IsKeptAside(name)) {
                out << "note: " << name << " was kept aside after it could not be read\n";
                continue;
            }
            ++checked;
            auto c = SaveStore::Inspect((std::filesystem::path(dir) / name).string(), password);
            // Missing lands here too, for a file that vanished between the listing and this read.
            if (c.state != SaveStore::FileState::Readable) {
                out << "BAD " << name << ": " << c.error << "\n";
                ++bad;
                continue;
            }
            std::vector<std::string> problems;
            // Problems of the whole file are collected first, so it counts as bad once however
            // many entries are at fault.
            for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
                for (auto& p : CheckEntry(it.key(), it.value())) problems.push_back(std::move(p));
            if (problems.empty()) {
                out << "ok  " << name << " (" << c.entries.size() << (c.entries.size() == 1 ? " entry" : " entries")
                    << ")\n";
            } else {
                ++bad;
                out << "BAD " << name << ":\n";
                for (const auto& p : problems) out << "    " << p << "\n";
            }
        }
        // With one kept-aside file, one whole file and one with three problems, this prints 2
        // checked, 1 bad, and the status is 1.
        out << checked << " save file(s) checked, " << bad << " bad\n";
        return bad == 0 ? 0 : 1;
    }
    // Reached by an unknown command and by a known one with the wrong number of words, such as
    // dump without a key.
    err << kUsage;
    return 2;
}

}  // namespace lumora
