#include "platform/io/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::string& dir, std::string* error) {
    const std::string path = dir + "/" + kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // O_NOFOLLOW refuses a link (one to nothing included) with "too many levels of symbolic
        // links", which tells the player nothing: a lock taken through a link could be another
        // folder's lock, so the link is named and left for the player to remove.
        if (error)
            *error = errno == ELOOP ? "the lock file '" + path +
                                          "' is a symbolic link; the game locks only a plain file there (remove "
                                          "the link and start again)"
                                    : "cannot open the lock file '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (error) {
            if (err == EWOULDBLOCK)
                *error = "the game is already running on the data folder '" + dir +
                         "' (quit it first, or use another folder with --data-dir)";
            else
                *error = "cannot lock the data folder '" + dir + "': " + std::strerror(err);
        }
        return nullptr;
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

// Closing the descriptor releases the lock; the file itself stays.
DataDirLock::~DataDirLock() { ::close(fd_); }

}  // namespace lumora
