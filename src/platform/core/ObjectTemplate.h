#pragma once
#include <string>

namespace lumora {

// A reference to a registered object template (a named factory). Components hold these as
// scene-wired fields; Engine::Instantiate copies the template under a parent.
struct ObjectTemplate {
    std::string name;
    bool Empty() const { return name.empty(); }
};

}  // namespace lumora
