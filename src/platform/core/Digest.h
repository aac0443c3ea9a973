#pragma once
// A 64-bit FNV-1a digest over the bytes of plain values: a cheap fingerprint to tell whether
// something changed (what a frame draws, a battle's state), compared only within one build.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace lumora {

class Digest {
public:
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    template <typename T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>, "hash the fields of a type that owns memory");
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

}  // namespace lumora
