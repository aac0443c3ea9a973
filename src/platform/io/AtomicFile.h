#pragma once
#include <optional>
#include <string>

namespace lumora {

// Replaces `path` with `bytes` so that a crash at any instant leaves either the old file or the
// new one, never a torn one: write a temporary file in the same folder, flush, fsync, rename
// over the old one, fsync the folder. On failure the old file is untouched and `error` says why.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Whole file as bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

bool FileExists(const std::string& path);

// Creates the folder and its parents; true if it exists afterwards.
bool MakeDirs(const std::string& path, std::string* error = nullptr);

}  // namespace lumora
