// A sound file's bytes as the window backend decodes them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)lumora::DecodeWav("fuzz", bytes);
    return 0;
}
