/*
 * Turns integers into display text and rounds floats to int. The grouping and currency functions
 * read one shared current culture, which SetCulture points at an entry of a fixed table. The
 * two-digit and timer functions ignore it.
 */
#include "platform/core/Format.h"

#include <fmt/format.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <map>

namespace lumora {
namespace {

struct Culture {
    std::string name;
    std::string group;     // thousands separator
    std::string symbol;    // currency symbol
    bool symbolFirst;      // "$1" or "1 €"
    std::string space;     // between number and a trailing symbol
};

const std::map<std::string, Culture>& Cultures() {
    static const std::map<std::string, Culture> c{
        {"en-US", {"en-US", ",", "$", true, ""}},
        {"en-GB", {"en-GB", ",", "\xC2\xA3", true, ""}},
        {"de-DE", {"de-DE", ".", "\xE2\x82\xAC", false, "\xC2\xA0"}},
        {"fr-FR", {"fr-FR", "\xE2\x80\xAF", "\xE2\x82\xAC", false, "\xC2\xA0"}},
    };
    return c;
}

// Returns the pointer by reference so that SetCulture can assign through it. It points into the
// static map, whose entries stay put.
const Culture*& Current() {
    static const Culture* current = &Cultures().at("en-US");
    return current;
}

// A separator follows a digit when a non-zero multiple of three digits is left: in 1234567 that is
// after the 1 (six left) and the 4 (three left).
std::string Group(uint64_t v, const std::string& sep) {
    std::string digits = std::to_string(v);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += sep;
    }
    return out;
}

// Adding one before negating keeps the lowest int64_t in range; the one is given back in unsigned
// arithmetic.
uint64_t Magnitude(int64_t v) { return v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v); }

}  // namespace

int RoundHalfEven(float value) {
    // nearbyint honours the rounding mode; make sure it is the default, round-to-nearest-even.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const float r = std::nearbyintf(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    // Out of range (from an edited save) the conversion would be undefined: hold it to int.
    if (std::isnan(r)) return 0;
    // The bounds are 2^31 exactly, as a float cannot hold the largest int. The lower test is
    // strict because -2^31 is a valid int.
    if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::string FormatThousands(int64_t value) {
    std::string s = Group(Magnitude(value), Current()->group);
    if (value < 0) s.insert(0, 1, '-');
    return s;
}

std::string FormatCurrency(int64_t value) {
    const Culture& c = *Current();
    std::string num = Group(Magnitude(value), c.group);
    std::string body = c.symbolFirst ? c.symbol + num : num + c.space + c.symbol;
    // The minus goes before everything, so en-US gives "-$1,234".
    if (value < 0) body.insert(0, 1, '-');
    return body;
}

std::string TwoDigits(int value) {
    // The sign is written apart because the width of two would count it. Widening first lets the
    // lowest int be negated.
    if (value < 0) return fmt::format("-{:02d}", -static_cast<int64_t>(value));
    return fmt::format("{:02d}", value);
}

std::string TimerText(int seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{}\n{:02d}", seconds / 60, seconds % 60);
}

bool SetCulture(const std::string& name) {
    auto it = Cultures().find(name);
    if (it == Cultures().end()) return false;
    Current() = &it->second;
    return true;
}

const std::string& CurrentCulture() { return Current()->name; }

}  // namespace lumora
