#pragma once
#include <memory>
#include <optional>
#include <string>

namespace lumora {

// One game (or saving simulator) per data folder: an advisory lock on "lumora.lock" in the
// folder, held until the lock object goes (or the process ends, however it ends). Two writers
// on one folder would each write its own idea of the records and lose the other's progress.
class DataDirLock {
public:
    static constexpr const char* kFileName = "lumora.lock";

    // The lock, or nullptr with `error` saying why: another process holds it (the message says
    // the game is already running on that folder) or the lock file cannot be opened.
    static std::unique_ptr<DataDirLock> Acquire(const std::string& dir, std::string* error);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace lumora
