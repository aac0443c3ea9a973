// A save file's bytes as the game opens them: the envelope, then the JSON of entries inside.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPassword.h"
#include "data/RecordJson.h"
#include "data/SaveEnvelope.h"
#include "platform/io/JsonRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumora;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto content = SaveEnvelope::Open(bytes, fuzz::kPassword, &error);
    if (!content) return 0;
    auto parsed = ParseJsonBounded<Json>(*content, &error);
    if (parsed) (void)parsed->dump();
    return 0;
}
