#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

class SettingsManager;

// The settings popup: music and sound-effect sliders, rate, store page and share buttons and a
// close button, built hidden over the whole canvas under `canvas`, with its SettingsManager on
// a controller object beside it. Links and the share message come from the resource
// "Config/Sharing".
SettingsManager* BuildSettingsPanel(Engine& engine, GameObject* canvas, const std::string& name = "SettingsPanel");

}  // namespace lumora
