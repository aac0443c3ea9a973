// A sprite sheet's manifest ("PATH.json" beside "PATH.png"), read by the real Resources.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzPassword.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumora;
    static const std::string dir = [] {
        Log::SetStderrEnabled(false);
        std::string tmpl = (FuzzFolderParent() / "lumora-fuzz-sheet-XXXXXX").string();
        const char* made = ::mkdtemp(tmpl.data());
        return std::string(made ? made : ".");
    }();
    if (!WriteFileAtomic(dir + "/Sheet.json", std::string(reinterpret_cast<const char*>(data), size))) return 0;
    Resources res(dir);
    if (const SpriteSheet* s = res.LoadSheet("Sheet")) (void)s->sprites.size();
    (void)res.LoadClip("Sheet");  // the same bytes as a sound's sidecar
    return 0;
}
