// The game's entry point. Until the window backend is in, this runs the engine headless for a
// few seconds so the build and start-up path can be checked end to end.
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/io/DataDir.h"

int main() {
    using namespace lumora;
    const std::string dir = DefaultDataDir();
    if (auto err = PrepareDataDir(dir)) {
        std::fprintf(stderr, "lumora: %s\n", err->c_str());
        return 1;
    }
    std::printf("lumora: no window backend in this build yet; running the headless engine.\n");
    HeadlessApp app({dir, "", ManualClock::kDefaultStartTicks});
    app.RunSeconds(1.0);
    std::printf("lumora: %ld frames stepped.\n", app.engine().time().frameCount);
    return 0;
}
