// The desktop's link opener starts its program with an argument vector and reaps every child it
// started, so repeated "Rate Us" and "Store Page" presses leave no zombie behind.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/services/ShareSheet.h"

namespace lumora::test {
namespace {

// Children of this process that have exited and not been waited for.
int Zombies() {
    int zombies = 0;
    DIR* proc = opendir("/proc");
    if (!proc) return -1;
    const pid_t self = getpid();
    while (dirent* e = readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: the name may hold spaces, so read after the last ')'.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        long ppid = 0;
        rest >> state >> ppid;
        if (ppid == self && state == 'Z') ++zombies;
    }
    closedir(proc);
    return zombies;
}

TEST(LinkOpenerTest, EveryStartedProgramIsReaped) {
    XdgLinkOpener opener("true");  // a stand-in for xdg-open that exits at once
    ASSERT_EQ(Zombies(), 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(opener.Open("https://example.org/rate"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd")) << "only http(s) links are opened";
    // The reaping happens on the opener's own threads; give the children time to exit (this
    // waits on the operating system, not on game time).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (opener.running() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(opener.running(), 0);
    EXPECT_EQ(Zombies(), 0);
}

}  // namespace
}  // namespace lumora::test
