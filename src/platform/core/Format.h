#pragma once
#include <cstdint>
#include <string>

namespace lumora {

// Nearest integer, an exact half going to the even neighbour (6.5 -> 6, 7.5 -> 8), computed in
// single precision.
int RoundHalfEven(float value);

// 1234567 -> "1,234,567" (the culture's group separator).
std::string FormatThousands(int64_t value);

// Currency with no decimals in the current culture: en-US 1234 -> "$1,234".
std::string FormatCurrency(int64_t value);

// At least two digits: 5 -> "05", 123 -> "123", -3 -> "-03".
std::string TwoDigits(int value);

// The timer caption: minutes, a line break, two-digit seconds (75 -> "1\n15").
std::string TimerText(int seconds);

// The culture used for numbers: "en-US" (default), "en-GB", "de-DE", "fr-FR". Unknown names
// keep the current culture and return false.
bool SetCulture(const std::string& name);
const std::string& CurrentCulture();

}  // namespace lumora
