/*
 * Finds files whose names extend a given file's name with a tag, stamp and number, by scanning
 * that file's folder and sorting on the parsed name parts.
 */
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace lumora::test {

// The kept-aside copies of `path` ("<path>.<tag>-<stamp>-<n>"), by stamp, then number.
inline std::vector<std::string> KeptFiles(const std::string& path, const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path p(path);
    const std::string prefix = p.filename().string() + "." + tag + "-";
    std::vector<std::tuple<std::string, long long, std::string>> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // The last dash splits the number from the stamp, so the stamp may hold dashes itself;
        // parsing the number makes 10 sort after 9.
        const size_t dash = name.find_last_of('-');
        found.emplace_back(name.substr(prefix.size(), dash - prefix.size()), std::stoll(name.substr(dash + 1)),
                           e.path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& [stamp, n, s] : found) out.push_back(s);
    return out;
}

}  // namespace lumora::test
