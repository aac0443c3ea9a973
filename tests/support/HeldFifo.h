#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace lumora::test {

// A FIFO in a file's place, held open at both ends by the test itself (O_RDWR on a FIFO never
// waits), with `fill` bytes in it. Code under test that opened it with a plain open() would
// not block there and, whatever it read or wrote, would show in what Drain() finds: so a test
// of "a FIFO is never opened" fails instead of hanging when that is not so.
class HeldFifo {
public:
    HeldFifo(const std::string& path, const std::string& fill = {}) {
        if (::mkfifo(path.c_str(), 0600) != 0) return;
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ >= 0 && !fill.empty() && ::write(fd_, fill.data(), fill.size()) != static_cast<ssize_t>(fill.size())) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HeldFifo() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Everything in the FIFO now, read without waiting.
    std::string Drain() {
        std::string out;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
        return out;
    }

private:
    int fd_ = -1;
};

}  // namespace lumora::test
