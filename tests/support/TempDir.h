/*
 * Ties a uniquely named directory under the system's temporary path to an object's lifetime.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumora::test {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lumora-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer; null means failure and
        // leaves the path empty.
        char* made = ::mkdtemp(tmpl.data());
        path_ = made ? made : "";
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace lumora::test
