#pragma once
// A fresh folder for a benchmark's files: under LUMORA_BENCH_DIR when set (it picks the disk to
// measure on), else under the temp folder. Empty when it cannot be made.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string MakeBenchDir() {
    const char* base = std::getenv("LUMORA_BENCH_DIR");
    std::string tmpl =
        (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().c_str()) / "lumora-bench-XXXXXX")
            .string();
    const char* made = ::mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}
