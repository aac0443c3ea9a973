#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace lumora::test {

// A 16-bit mono PCM WAV file's bytes at `rate` holding `samples`.
inline std::string MonoWav16(uint32_t rate, std::initializer_list<int16_t> samples) {
    std::string wav = "RIFF";
    auto u32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // one channel
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return wav;
}

}  // namespace lumora::test
