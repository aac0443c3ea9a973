#include "platform/io/KeepAside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/io/FileRead.h"

namespace lumora {
namespace {

std::string Stamp(const std::string& path) {
    struct stat st {};
    time_t t = 0;
    if (::lstat(path.c_str(), &st) == 0) t = st.st_mtime;
    struct tm utc {};
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

// Moves without ever replacing an existing file; 0 or an errno.
int MoveNoReplace(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser's in-memory file system has neither the no-replace rename nor hard links; the
    // page is its only user, so looking first cannot race anyone.
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        const int err = errno;
        ::unlink(to.c_str());
        return err;
    }
    return 0;
#endif
}

int CopyNew(const std::string& bytes, const std::string& to) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(to.c_str());
    return err;
}

}  // namespace

std::string KeepAside(const std::string& path, const std::string& tag, KeepMode mode, std::string* error) {
    const std::string base = path + "." + tag + "-" + Stamp(path) + "-";
    std::string bytes;
    if (mode == KeepMode::Copy) {
        auto r = ReadFileBounded(path, kMaxDataFileBytes);
        if (!r.ok()) {
            if (error) *error = r.error.empty() ? "'" + path + "' is gone" : r.error;
            return {};
        }
        bytes = std::move(r.bytes);
    }
    for (unsigned long long n = 1;; ++n) {
        const std::string aside = base + std::to_string(n);
        const int err = mode == KeepMode::Move ? MoveNoReplace(path, aside) : CopyNew(bytes, aside);
        if (err == 0) return aside;
        if (err != EEXIST) {
            if (error) *error = "cannot keep '" + path + "' as '" + aside + "': " + std::strerror(err);
            return {};
        }
    }
}

}  // namespace lumora
