/*
 * Reads whole regular files up to a size limit and reports why a read was refused. ReadFileBounded
 * opens first, then checks type and size on the open descriptor, then reads to the end while
 * watching for growth. ReadFile wraps it with the resource limit and drops the reason.
 */
#include "platform/io/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace lumora {
namespace {

std::string Why(const std::string& what, const std::string& path, int err) {
    return what + " '" + path + "': " + std::strerror(err);
}

// Closes the descriptor on every return path of the reader.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileReadResult ReadFileBounded(const std::string& path, size_t maxBytes) {
    using Status = FileReadResult::Status;
    FileReadResult r;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever. The flag
    // does not matter for the regular files that get past the check below.
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (f.fd < 0) {
        const int err = errno;
        // The result starts out as Missing with no error text, so it is returned untouched; a link
        // to nothing ends here too.
        if (err == ENOENT) return r;  // Missing
        r.status = Status::Error;
        r.error = Why("cannot open", path, err);
        return r;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the file checked is the file read
    // even if the path is replaced meanwhile.
    if (::fstat(f.fd, &st) != 0) {
        r.status = Status::Error;
        r.error = Why("cannot read the status of", path, errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = Status::NotRegular;
        r.error = "'" + path + "' is not a regular file (a folder, device, FIFO or socket, or a link to one)";
        return r;
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r.status = Status::TooLarge;
        r.error = "'" + path + "' is " + std::to_string(st.st_size) + " bytes long, more than the " +
                  std::to_string(maxBytes) + " any such file can be";
        return r;
    }
    // Read one byte past the size the status gave, so a file that grew meanwhile is caught too.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = Status::Error;
            r.error = Why("cannot read", path, errno);
            return r;
        }
        // End of file. For an unchanged 10-byte file the buffer has 11 bytes: one read may bring
        // 10, and the next returns 0.
        if (n == 0) break;
        done += static_cast<size_t>(n);
        if (done > maxBytes) {
            r.status = Status::TooLarge;
            r.error = "'" + path + "' grew past the " + std::to_string(maxBytes) + " bytes any such file can be";
            return r;
        }
        // A full buffer means the file grew. The cap of maxBytes + 1 leaves room for the one byte
        // that proves it too large: with a limit of 15, an 11-byte buffer grows to 16, not 22.
        if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    // Cuts off the unused tail, including the spare byte.
    bytes.resize(done);
    r.status = Status::Ok;
    r.bytes = std::move(bytes);
    return r;
}

std::optional<std::string> ReadFile(const std::string& path) {
    auto r = ReadFileBounded(path, kMaxResourceFileBytes);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace lumora
