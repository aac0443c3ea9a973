#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace lumora {

// Reading a file that may be hostile or unlucky: a link to a device, a FIFO, a folder, or far
// larger than any file the game writes. Only a regular file (a link to one is followed) is read,
// never more than `maxBytes`, and opening never blocks.
struct FileReadResult {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Error };
    Status status = Status::Missing;
    std::string bytes;  // the whole file when Ok
    std::string error;  // why it could not be read, naming the file (empty when Ok or Missing)

    bool ok() const { return status == Status::Ok; }
};

// Save files and settings are a few hundred kilobytes at most; anything past this is not one.
constexpr size_t kMaxDataFileBytes = 4u << 20;
// Resources (pictures, sounds) may be larger, but never this large.
constexpr size_t kMaxResourceFileBytes = 256u << 20;

FileReadResult ReadFileBounded(const std::string& path, size_t maxBytes);

// Whole file as bytes (at most kMaxResourceFileBytes), or nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

bool FileExists(const std::string& path);

}  // namespace lumora
