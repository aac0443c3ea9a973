// The three programs as a player or a script starts them, on a data folder they cannot use and on
// a disk that takes no writes: each stops or finishes with a message naming the cause and an exit
// status that is not success, never an uncaught exception; a save already on disk stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/ProcessRun.h"
#include "data/SaveFixture.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

const std::string kBin = LUMORA_BINARY_DIR "/src/app/";

struct Program {
    const char* what;
    std::string command;  // the folder is appended
    int exitCode;
};

std::vector<Program> Programs(const std::string& screenshot) {
    return {
        {"the game", "env SDL_VIDEODRIVER=offscreen " + kBin + "lumora --screenshot " + screenshot + " --frames 1 --data-dir",
         1},
        {"the simulator on the player's save", kBin + "lumora-sim --levels 1-1 --runs 1 --save-progress --data-dir", 2},
        {"the support tool", kBin + "lumora-save list --data-dir", 1},
    };
}

class ProgramFailuresTest : public SaveFixture {};

TEST_F(ProgramFailuresTest, AFolderThatCannotBeUsedIsNamedAndNothingThrows) {
    // Reachable by an unprivileged user, for the case run as one.
    ::chmod(dir().path().c_str(), 0755);
    fs::create_directory(dir().File("locked"));
    fs::create_directory(dir().File("locked/data"));
    ::chmod(dir().File("locked").c_str(), 0);
    std::ofstream(dir().File("file")) << "x";
    fs::create_symlink(dir().File("loop"), dir().File("loop"));
    // A superuser searches any folder, so the locked one is tried as nobody when run as root.
    const bool root = ::geteuid() == 0;
    const bool canDrop = root && HaveProgram("setpriv");
    struct Folder {
        const char* what;
        std::string path;
        const char* why;  // in the message
        bool asNobody;
    };
    const Folder folders[] = {
        {"a 300-character name", dir().File(std::string(300, 'd')), "too long", false},
        {"under a file", dir().File("file/data"), "Not a directory", false},
        {"through a link to itself", dir().File("loop/data"), "symbolic links", false},
        {"under a folder that cannot be searched", dir().File("locked/data"), "Permission denied", root},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.what);
        if (f.asNobody && !canDrop) {
            ADD_FAILURE() << "running as root without setpriv: the unsearchable folder cannot be tried";
            continue;
        }
        const std::string prefix = f.asNobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        for (const auto& p : Programs(dir().File("shot.png"))) {
            SCOPED_TRACE(p.what);
            const auto r = RunProcess({"sh", "-c", prefix + p.command + " '" + f.path + "' 2>&1"});
            EXPECT_NE(r.exitCode, 0) << r.out;
            EXPECT_NE(r.exitCode, -1) << "killed by a signal: " << r.out;
            EXPECT_NE(r.out.find("the data folder"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(f.path), std::string::npos) << "names the folder: " << r.out;
            EXPECT_NE(r.out.find(f.why), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("terminate"), std::string::npos) << r.out;
        }
    }
    ::chmod(dir().File("locked").c_str(), 0755);
}

TEST_F(ProgramFailuresTest, WritesTheDiskRefusesMakeTheRunFailAndKeepTheOldFiles) {
    GameManager::LoadAllRecords();
    const std::string gamePath = SavePath("GameSettings");
    const std::string before = Bytes(gamePath);
    ASSERT_FALSE(before.empty());
    // A limit of 0 bytes per file: every write fails (EFBIG) as on a full disk, for this process
    // and its children only.
    const std::string limit = "trap '' XFSZ; ulimit -f 0; ";
    struct Case {
        const char* what;
        std::string command;
        const char* says;
    };
    const Case cases[] = {
        {"the game starting a level",
         "SDL_VIDEODRIVER=offscreen " + kBin + "lumora --level 1 --frames 5 --screenshot /dev/null --data-dir " +
             dir().path(),
         "save file(s) could not be written; the last progress is lost"},
        {"the simulator winning levels", kBin + "lumora-sim --levels 1-2 --runs 1 --save-progress --data-dir " + dir().path(),
         "save(s) could not be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = RunProcess({"sh", "-c", limit + c.command + " 2>&1"});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_EQ(Bytes(gamePath), before) << "the old file is kept";
    }
    // With room again the same run succeeds and writes.
    const auto r = RunProcess(
        {"sh", "-c", kBin + "lumora-sim --levels 1-2 --runs 1 --save-progress --data-dir " + dir().path() + " 2>&1"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(Bytes(gamePath), before);
}

}  // namespace
}  // namespace lumora::test
