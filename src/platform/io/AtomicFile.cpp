/*
 * Replaces files by writing a hidden temporary beside the target and renaming it into place, and
 * sweeps up temporaries that a cut write left behind. The writer and the sweep must agree on the
 * temporary's name pattern. A process-wide hook and a countdown of injected failures are consulted
 * by every write that gets past the link checks and, for the hook, succeeds.
 */
#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace lumora {
namespace {

int injectedCode = 0;
int injectedCount = 0;

// Returns false in every case, so a failing step can report and leave in one statement; either
// output may be null.
bool Fail(std::string* error, WriteFailure* failure, int code, const std::string& message) {
    if (error) *error = message;
    if (failure) *failure = WriteFailure{code, message};
    return false;
}

std::string Errno(const std::string& what, const std::string& path, int code) {
    return what + " '" + path + "': " + std::strerror(code);
}

// One write may take fewer bytes than asked, so the loop resumes at the offset reached: if 4 of 10
// bytes went out, the next call starts at byte 4. On false, errno still belongs to the failed
// write, and the caller reads it.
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

// A function-local static is built on first use, so a hook can be installed even during another
// file's static initialisation.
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

void FailNextWritesForTests(int code, int count) {
    injectedCode = code;
    injectedCount = code == 0 ? 0 : count;
}

bool WriteFileAtomic(const std::string& pathIn, const std::string& bytes, std::string* error, WriteFailure* failure) {
    namespace fs = std::filesystem;
    std::string path = pathIn;
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        // Renaming over the link would replace it with a plain file and leave the file it points
        // to behind, so write the file it points to.
        std::error_code ec;
        const fs::path target = fs::canonical(path, ec);
        if (ec)
            return Fail(error, failure, ec.value(),
                        "'" + path + "' is a link to a file that cannot be reached (" + ec.message() + ")");
        struct stat st {};
        if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return Fail(error, failure, EINVAL, "'" + path + "' is a link to '" + target.string() +
                                                    "', which is not a regular file; not written");
        path = target.string();
    }
    // Placed after the link checks, so a refused link does not use up an injected failure.
    if (injectedCount > 0) {
        --injectedCount;
        return Fail(error, failure, injectedCode, Errno("cannot write", path, injectedCode));
    }
    const fs::path target(path);
    // By now a link has been resolved, so the temporary lands in the real file's folder and the
    // rename stays within one directory. A bare file name uses the current folder.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpName = target.filename().string();
    tmpName.insert(0, 1, '.');
    tmpName += ".tmp-XXXXXX";
    std::string tmpl = (dir / tmpName).string();
    // mkstemp fills in the X's inside tmpl itself, so the later rename and unlink use the real
    // name.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return Fail(error, failure, errno, Errno("cannot create a temporary file beside", path, errno));
    int code = 0;
    std::string message;
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        code = errno;
        message = Errno("cannot write", tmpl, code);
    }
    ::fchmod(fd, 0600);
    // Closes even after a failed write, but keeps the first error as the one reported.
    if (::close(fd) != 0 && code == 0) {
        code = errno;
        message = Errno("cannot close", tmpl, code);
    }
    if (code == 0 && ::rename(tmpl.c_str(), path.c_str()) != 0) {
        code = errno;
        message = Errno("cannot replace", path, code);
    }
    if (code != 0) {
        ::unlink(tmpl.c_str());
        return Fail(error, failure, code, message);
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // For a link, the hook receives the resolved target, not the path the caller passed.
    if (const AtomicWriteHook& hook = WriteHook()) hook(path);
    return true;
}

int RemoveAtomicTemporaries(const std::string& directory, const std::string& suffix) {
    static constexpr std::string_view kTmp = ".tmp-";
    constexpr size_t kRandomPart = 6;  // mkstemp's XXXXXX
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(directory, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t tail = kTmp.size() + kRandomPart;
        // This length check keeps the subtractions below from wrapping. With suffix ".json",
        // ".a.json.tmp-Ab12Cd" has 18 characters against a minimum of 1 + 5 + 11 = 17, and the
        // target is the 6 characters "a.json".
        if (name.size() < 1 + suffix.size() + tail || name[0] != '.') continue;
        const std::string_view target(name.data() + 1, name.size() - 1 - tail);
        if (name.compare(name.size() - tail, kTmp.size(), kTmp) != 0) continue;
        if (target.size() < suffix.size() || target.substr(target.size() - suffix.size()) != suffix) continue;
        std::error_code rm;
        if (std::filesystem::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

bool MakeDirs(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    std::error_code statEc;
    // The state of the path decides, not the result of the creation, so a folder that already
    // existed counts as success.
    if (std::filesystem::is_directory(path, statEc)) return true;
    if (error) {
        const std::error_code& why = ec ? ec : statEc;
        *error = "cannot create folder '" + path + "': " +
                 (why ? why.message() : std::string("a file of that name is in the way"));
    }
    return false;
}

}  // namespace lumora
