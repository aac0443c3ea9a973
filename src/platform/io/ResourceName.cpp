/*
 * Checks a resource path one '/'-parted component at a time, refusing it at the first component or
 * character that breaks the rules.
 */
#include "platform/io/ResourceName.h"

namespace lumora {

bool IsResourceName(const std::string& path) {
    if (path.empty() || path.size() > 255) return false;
    size_t start = 0;
    // `<=` lets a trailing '/' show: for "a/" the second round starts at 2, the size, and finds an
    // empty part.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;  // "//", a leading or trailing '/'
        for (const char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '-' || c == ' ' || c == '.';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace lumora
