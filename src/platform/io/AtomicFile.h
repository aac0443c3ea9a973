#pragma once
#include <functional>
#include <optional>
#include <string>

namespace lumora {

// Replaces `path` with `bytes` so that a crash at any instant leaves either the old file or the
// new one, never a torn one: write a temporary file in the same folder, flush, fsync, rename
// over the old one, fsync the folder. On failure the old file is untouched and `error` says why.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Called after each successful WriteFileAtomic, once the new file is in place, with its path.
// The browser keeps files in memory and copies them to its persistent storage from here; an
// empty hook (the default) does nothing. Returns the hook it replaces.
using AtomicWriteHook = std::function<void(const std::string& path)>;
AtomicWriteHook SetAtomicWriteHook(AtomicWriteHook hook);

// Whole file as bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

bool FileExists(const std::string& path);

// Creates the folder and its parents; true if it exists afterwards.
bool MakeDirs(const std::string& path, std::string* error = nullptr);

}  // namespace lumora
