#include "platform/io/OggVorbis.h"

#include <climits>
#include <cstdlib>
#include <vector>

// Debian's stb holds the decoder in its header: this file is where it is compiled, once.
#include <stb/stb_vorbis.h>

namespace lumora {

namespace {
// As for WAV files: at most eight channels and over twelve minutes at 44.1 kHz.
constexpr int kMaxChannels = 8;
constexpr int kMaxFrames = 1 << 25;
}  // namespace

AudioClipPtr DecodeOggVorbis(const std::string& name, const std::string& bytes) {
    if (bytes.size() < 4 || bytes.compare(0, 4, "OggS") != 0 || bytes.size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    AudioClipPtr clip;
    if (info.channels >= 1 && info.channels <= kMaxChannels && info.sample_rate >= 1 && info.sample_rate <= 384000) {
        // The stream's own length when it states one; otherwise decode in blocks until its end.
        const unsigned stated = stb_vorbis_stream_length_in_samples(v);
        std::vector<float> data;
        if (stated > 0 && stated <= static_cast<unsigned>(kMaxFrames)) data.reserve(size_t{stated} * info.channels);
        std::vector<float> block(4096 * static_cast<size_t>(info.channels));
        bool tooLong = false;
        for (;;) {
            const int frames = stb_vorbis_get_samples_float_interleaved(v, info.channels, block.data(),
                                                                        static_cast<int>(block.size()));
            if (frames <= 0) break;
            data.insert(data.end(), block.begin(), block.begin() + static_cast<long>(frames) * info.channels);
            if (data.size() / info.channels > static_cast<size_t>(kMaxFrames)) {
                tooLong = true;
                break;
            }
        }
        const int frames = static_cast<int>(data.size() / info.channels);
        if (!tooLong && frames > 0) {
            clip = AudioClip::Create(name, frames, info.channels, static_cast<int>(info.sample_rate));
            clip->SetData(data, 0);
        }
    }
    stb_vorbis_close(v);
    return clip;
}

}  // namespace lumora
