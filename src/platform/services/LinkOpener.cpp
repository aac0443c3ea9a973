#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Log.h"
#include "platform/services/ShareSheet.h"

extern char** environ;

namespace lumora {

bool XdgLinkOpener::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warn("refusing to open a link that is not http(s): '{}'", url);
        return false;
    }
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warn("cannot start xdg-open for '{}'", url);
        return false;
    }
    // Reap without blocking the frame: xdg-open returns quickly after handing the link over.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace lumora
