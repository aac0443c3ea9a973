// "settings.json" in the data folder, read by the real Settings from a real file (an unreadable
// one is kept aside; the folder is emptied after each input).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzPassword.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Settings.h"

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        std::string tmpl = (FuzzFolderParent() / "lumora-fuzz-settings-XXXXXX").string();
        const char* made = ::mkdtemp(tmpl.data());
        return std::string(made ? made : ".");
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumora;
    static const int quiet = [] {
        Log::SetStderrEnabled(false);
        return 0;
    }();
    (void)quiet;
    const std::string& dir = Folder();
    if (!WriteFileAtomic(dir + "/settings.json", std::string(reinterpret_cast<const char*>(data), size))) return 0;
    {
        Settings s(dir);
        (void)s.GetInt("Tutorial");
        s.SetInt("Tutorial", 1);
    }
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(e.path(), ec);
    return 0;
}
