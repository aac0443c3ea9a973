#include "platform/io/Resources.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace lumora {

Resources::Resources(std::string root, bool decodeAudio) : root_(std::move(root)), decodeAudio_(decodeAudio) {}

void Resources::Missing(const std::string& what) const {
    if (reported_[what]) return;
    reported_[what] = true;
    Log::Warn("resource {} under '{}'", what, root_);
}

bool Resources::Exists(const std::string& path, const std::string& extension) const {
    return FileExists(FilePath(path + extension));
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) const {
    auto bytes = ReadFile(FilePath(path + ".json"));
    if (!bytes) {
        Missing("'" + path + "' not found");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*bytes);
    } catch (const std::exception& e) {
        Missing("'" + path + "' is not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    auto bytes = ReadFile(FilePath(path + ".txt"));
    if (!bytes) Missing("'" + path + "' not found");
    return bytes;
}

std::optional<std::string> Resources::ReadPlainFile(const std::string& relativeFile) const {
    auto bytes = ReadFile(FilePath(relativeFile));
    if (!bytes) Missing("file '" + relativeFile + "' not found");
    return bytes;
}

const SpriteSheet* Resources::LoadSheet(const std::string& path) const {
    auto it = sheets_.find(path);
    if (it != sheets_.end()) return it->second ? &*it->second : nullptr;
    std::optional<SpriteSheet> sheet;
    auto bytes = ReadFile(FilePath(path + ".json"));
    if (!bytes) {
        Missing("picture '" + path + "' not found");
    } else {
        try {
            auto j = nlohmann::json::parse(*bytes);
            SpriteSheet s;
            s.path = path;
            s.imageFile = FilePath(path + ".png");
            s.width = j.value("width", 0);
            s.height = j.value("height", 0);
            for (const auto& sp : j.at("sprites")) {
                SpriteInfo info;
                info.name = sp.value("name", std::string());
                info.x = sp.value("x", 0);
                info.y = sp.value("y", 0);
                info.w = sp.value("w", s.width);
                info.h = sp.value("h", s.height);
                info.pivotX = sp.value("pivotX", 0.5f);
                info.pivotY = sp.value("pivotY", 0.5f);
                info.border = sp.value("border", 0);
                s.sprites.push_back(std::move(info));
            }
            sheet = std::move(s);
        } catch (const std::exception& e) {
            Missing("picture manifest '" + path + "' is malformed (" + e.what() + ")");
        }
    }
    auto& slot = sheets_[path];
    slot = std::move(sheet);
    return slot ? &*slot : nullptr;
}

AudioClipPtr Resources::LoadClip(const std::string& path) const {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    AudioClipPtr clip;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (decodeAudio_) {
        if (auto bytes = ReadFile(FilePath(path + ".wav"))) clip = DecodeWav(name, *bytes);
        if (!clip) Missing("sound '" + path + "' not found or not a PCM WAV file");
    } else if (auto j = LoadJson(path)) {
        // Headless: the sidecar gives the length, samples stay silent.
        clip = AudioClip::Create(name, j->value("samples", 0), j->value("channels", 1), j->value("frequency", 44100));
    }
    if (clip) clip->sourcePath = FilePath(path + ".wav");
    clips_[path] = clip;
    return clip;
}

namespace {
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
uint16_t U16(const std::string& b, size_t at) {
    uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}
}  // namespace

AudioClipPtr DecodeWav(const std::string& name, const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return nullptr;
    int channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id = b.substr(pos, 4);
        const uint32_t len = U32(b, pos + 4);
        const size_t body = pos + 8;
        if (body + len > b.size()) return nullptr;
        if (id == "fmt " && len >= 16) {
            if (U16(b, body) != 1) return nullptr;  // PCM only
            channels = U16(b, body + 2);
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
        } else if (id == "data") {
            if (channels <= 0 || rate <= 0 || (bits != 16 && bits != 8)) return nullptr;
            const int bytesPer = bits / 8;
            const int frames = static_cast<int>(len / (bytesPer * channels));
            auto clip = AudioClip::Create(name, frames, channels, rate);
            std::vector<float> data(static_cast<size_t>(frames) * channels);
            for (size_t i = 0; i < data.size(); ++i) {
                if (bits == 16)
                    data[i] = static_cast<int16_t>(U16(b, body + i * 2)) / 32768.0f;
                else
                    data[i] = (static_cast<uint8_t>(b[body + i]) - 128) / 128.0f;
            }
            clip->SetData(data, 0);
            return clip;
        }
        pos = body + len + (len & 1);
    }
    return nullptr;
}

}  // namespace lumora
