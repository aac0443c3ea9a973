/*
 * Chooses the save password from the environment or the build and checks its form before handing
 * it to the caller.
 */
#include "data/SavePassword.h"

#include <cstdlib>

#ifndef LUMORA_SAVE_PASSWORD_DEFAULT
#error "LUMORA_SAVE_PASSWORD_DEFAULT comes from the build (src/game.cmake)"
#endif

namespace lumora {

bool IsValidSavePassword(std::string_view password) {
    if (password.size() != 16) return false;
    for (char c : password) {
        // The ranges are spelled out so that the result does not depend on the locale, as isalnum
        // would.
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

std::string BuiltInSavePassword() { return LUMORA_SAVE_PASSWORD_DEFAULT; }

std::optional<std::string> ResolveSavePassword(const char* environmentValue, std::string& password) {
    // A variable that is set but empty counts as not set, so the built-in value is used.
    const bool fromEnvironment = environmentValue && *environmentValue;
    std::string value = fromEnvironment ? std::string(environmentValue) : BuiltInSavePassword();
    if (!IsValidSavePassword(value)) {
        return std::string("the save password ") +
               (fromEnvironment ? "in the environment variable LUMORA_SAVE_PASSWORD"
                                : "the game was built with (CMake option LUMORA_SAVE_PASSWORD)") +
               " must be exactly 16 letters and digits (it has " + std::to_string(value.size()) + " characters" +
               (value.size() == 16 ? ", not all letters and digits" : "") + ")";
    }
    // Reached only with a valid value; on an error the caller's string keeps what it held.
    password = std::move(value);
    return std::nullopt;
}

std::optional<std::string> ResolveSavePassword(std::string& password) {
    return ResolveSavePassword(std::getenv("LUMORA_SAVE_PASSWORD"), password);
}

}  // namespace lumora
