#pragma once
#include <string>

#include "platform/core/Component.h"

namespace lumora {

// Shares a message with a link through the platform's share sheet (on the desktop: the
// clipboard). One instance lives for the whole run.
class SharingManager : public Component {
public:
    static inline Ref<SharingManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // Opens the share sheet with `message` as text and `urlPath` as link; the outcome is only
    // logged ("Share Sheet was closed. Result code: Shared" or "... Failed"). Returns whether
    // the sheet took them.
    bool Share(const std::string& message, const std::string& urlPath);

    static constexpr const char* kClosedLine = "Share Sheet was closed. Result code: ";
};

}  // namespace lumora
