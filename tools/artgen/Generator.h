#pragma once
// Runs every family's jobs into an output folder, spread over worker threads.
// Each job owns its files, so the result is the same whatever the thread count.

#include "Assets.h"

#include <filesystem>
#include <string>

namespace lumora::artgen {

JobList allJobs();
// Runs the jobs whose path starts with `only` (all when empty). Returns the count run.
std::size_t generate(const std::filesystem::path& outDir, unsigned threads, const std::string& only = "");
// Tiles a sample of every family, read back from a generated tree, into one PNG.
void writeContactSheet(const std::filesystem::path& assetsDir, const std::filesystem::path& file);

} // namespace lumora::artgen
