#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumora {
namespace {

std::string Errno(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

AtomicWriteHook& WriteHook() {
    static AtomicWriteHook hook;
    return hook;
}

}  // namespace

AtomicWriteHook SetAtomicWriteHook(AtomicWriteHook hook) {
    AtomicWriteHook previous = std::move(WriteHook());
    WriteHook() = std::move(hook);
    return previous;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpName = target.filename().string();
    tmpName.insert(0, 1, '.');
    tmpName += ".tmp-XXXXXX";
    std::string tmpl = (dir / tmpName).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (error) *error = Errno("cannot create a temporary file beside", path);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok && error) *error = Errno("cannot write", tmpl);
    ::fchmod(fd, 0600);
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = Errno("cannot close", tmpl);
    }
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
        ok = false;
        if (error) *error = Errno("cannot replace", path);
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (const AtomicWriteHook& hook = WriteHook()) hook(path);
    return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool MakeDirs(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path)) return true;
    if (error) *error = "cannot create folder '" + path + "': " + ec.message();
    return false;
}

}  // namespace lumora
