#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The save password is configuration, not code: the build's value (the CMake cache variable
// LUMORA_SAVE_PASSWORD), overridden at run time by the environment variable of the same name.
// It is exactly 16 ASCII letters and digits. Changing it makes existing saves unreadable (they
// are then kept aside, not overwritten). It is never written to the log.

bool IsValidSavePassword(std::string_view password);

// The password the build was configured with.
std::string BuiltInSavePassword();

// Picks the password from `environmentValue` (null or empty = not set) or the build's value and
// checks it. Returns the error text when it is not 16 letters and digits; the text names where
// the value came from, never the value.
std::optional<std::string> ResolveSavePassword(const char* environmentValue, std::string& password);

// The same, reading LUMORA_SAVE_PASSWORD from the environment.
std::optional<std::string> ResolveSavePassword(std::string& password);

}  // namespace lumora
