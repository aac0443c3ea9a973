#include "frontend/SharingManager.h"
#include "platform/core/SingleInstance.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace lumora {

void SharingManager::Awake() {
    KeepFirstInstance(this, instance);
}

void SharingManager::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

bool SharingManager::Share(const std::string& message, const std::string& urlPath) {
    Services* services = engine().services();
    ShareSheet* sheet = services ? services->share.get() : nullptr;
    // The sheet closes before Share returns on every platform this game has, so the completion
    // line follows at once.
    const bool shared = sheet && sheet->Share(message, urlPath);
    Log::Write(std::string(kClosedLine) + (shared ? "Shared" : "Failed"));
    return shared;
}

}  // namespace lumora
