#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/io/FileRead.h"

namespace lumora {

// Why a write failed: the errno of the failing step (ENOSPC for a full disk) and a message
// naming the file.
struct WriteFailure {
    int code = 0;
    std::string message;
};

// Replaces `path` with `bytes` so that a crash at any instant leaves either the old file or the
// new one, never a torn one: write a temporary file in the same folder, flush, fsync, rename
// over the old one, fsync the folder. On failure the old file is untouched and `error` says why.
// A `path` that is a symbolic link is written through: the file it points to is replaced and the
// link stays. A link to nothing, or to anything but a regular file, is refused.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                     WriteFailure* failure = nullptr);

// Called after each successful WriteFileAtomic, once the new file is in place, with its path.
// The browser keeps files in memory and copies them to its persistent storage from here; an
// empty hook (the default) does nothing. Returns the hook it replaces.
using AtomicWriteHook = std::function<void(const std::string& path)>;
AtomicWriteHook SetAtomicWriteHook(AtomicWriteHook hook);

// Makes the next `count` writes of WriteFileAtomic fail with `code` before touching the disk, as
// a full disk would (ENOSPC). For tests of the failure paths; 0 switches it off.
void FailNextWritesForTests(int code, int count);

// Removes the temporary files WriteFileAtomic left in `directory` when a crash cut a write of a
// file whose name ends with `suffix` (".<name>.tmp-XXXXXX"); returns how many. Only at start-up,
// by the folder's one writer, when no write is under way.
int RemoveAtomicTemporaries(const std::string& directory, const std::string& suffix);

// Creates the folder and its parents; true if it exists afterwards. `error` names the folder.
bool MakeDirs(const std::string& path, std::string* error = nullptr);

}  // namespace lumora
