#pragma once
#include <string>

#include "platform/audio/AudioClip.h"

namespace lumora {

// Reads Ogg Vorbis bytes (the browser's sounds, about a tenth of their PCM size) into a clip;
// nullptr when the bytes are not such a stream or hold more channels or frames than a sound
// of this game can.
AudioClipPtr DecodeOggVorbis(const std::string& name, const std::string& bytes);

}  // namespace lumora
