#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/ShareSheet.h"

extern char** environ;

namespace lumora {

namespace {
std::atomic<int> gRunning{0};
}  // namespace

int XdgLinkOpener::running() const { return gRunning.load(); }

bool XdgLinkOpener::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warn("refusing to open a link that is not http(s): '{}'", url);
        return false;
    }
    std::string prog = program_;
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warn("cannot start {} for '{}'", program_, url);
        return false;
    }
    // Reaped off the main thread: the frame never waits, and the finished child does not linger
    // as a zombie until the game exits.
    ++gRunning;
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        --gRunning;
    }).detach();
    return true;
}

}  // namespace lumora
