#pragma once
#include <string>

namespace lumora {

// Whether `path` can name a resource below the assets folder: components of letters, digits,
// '_', '-', ' ' and '.' parted by single '/', none of them "." or "..", nothing absolute,
// at most 255 characters. Names come from saves and content files as well as from the code,
// and such a name can never lead outside the folder it is looked up in.
bool IsResourceName(const std::string& path);

}  // namespace lumora
