#pragma once
// The password of the fuzz targets' envelopes and of their seed files (not the game's).
#include <filesystem>

namespace lumora::fuzz {
inline constexpr const char* kPassword = "FuzzPassword0000";
}

// Where the targets that read real files keep them: memory when the machine has it, so the
// atomic writes' fsyncs cost nothing.
inline std::filesystem::path FuzzFolderParent() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
}
