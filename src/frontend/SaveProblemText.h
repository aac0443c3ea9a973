#pragma once
#include <string>
#include <vector>

#include "data/SaveProblems.h"

namespace lumora {

// What the player reads of save problems: each says what failed, what it means for their
// progress and what to do. Files kept aside together (a changed password keeps every file aside
// at once) make one message; every other problem makes its own.
std::vector<std::string> SaveProblemMessages(const std::vector<SaveProblem>& problems);

// A path shortened for a line of the notice: the end kept (the file or folder name), the middle
// left out.
std::string ShortPath(const std::string& path, size_t maxChars = 44);

}  // namespace lumora
