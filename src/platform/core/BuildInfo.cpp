/*
 * Joins the compile-time version and a stored build id into one text.
 */
#include "platform/core/BuildInfo.h"

#ifndef LUMORA_VERSION
#define LUMORA_VERSION "0.0.0"
#endif

namespace lumora {

namespace {
std::string g_buildId;
}  // namespace

std::string VersionText() {
    // LUMORA_VERSION must be a quoted literal, since adjacent literals join here.
    std::string text = "Version " LUMORA_VERSION;
    if (!g_buildId.empty()) text += " (build " + g_buildId + ")";
    return text;
}

void SetBuildId(const std::string& id) { g_buildId = id; }

}  // namespace lumora
