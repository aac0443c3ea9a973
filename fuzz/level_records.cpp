// A level record from the resources ("Levels/Stage_<s>/Level_<n>.json").
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/LevelData.h"
#include "platform/io/JsonRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumora;
    // The explicit size keeps a zero byte inside the input from cutting the text short.
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto j = ParseJsonBounded<nlohmann::json>(text);
    if (!j) return 0;
    // Result and message are dropped: a refused record is a normal outcome, only a crash or
    // sanitizer report counts.
    std::string error;
    (void)LevelData::FromJson(*j, &error);
    return 0;
}
