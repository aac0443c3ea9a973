/*
 * Turns resource paths into JSON records, texts, sprite manifests and audio clips read from files
 * under one root. The loaders look in their own map first, then read and parse the file, and pass
 * failures to Missing, which logs them. Manifest fields go through IntField and FloatField, whose
 * exceptions are caught in the loader that called them, so a bad manifest ends as an empty result.
 * The maps are filled from const methods without a lock, so two threads must not load through one
 * object at once.
 */
#include "platform/io/Resources.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/io/FileRead.h"
#include "platform/io/JsonRead.h"
#include "platform/io/OggVorbis.h"

namespace lumora {

namespace {

// Pictures and sounds are never larger than this many pixels or samples a side.
constexpr int64_t kMaxDimension = 1 << 16;
// A sound's length in frames: 2^25 is over twelve minutes at 44.1 kHz (the longest shipped clip
// is under 21 s). A sidecar claiming more is malformed, so nothing sizes a buffer by it.
constexpr int64_t kMaxSamples = int64_t{1} << 25;

// Field `key` of a manifest object: absent gives `fallback`; present, it must be a whole number
// in [lo, hi] or the manifest is malformed.
int IntField(const nlohmann::json& obj, const char* key, int fallback, int64_t lo, int64_t hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    auto v = JsonInt(*it, lo, hi);
    if (!v)
        throw std::runtime_error(std::string("'") + key + "' is not a whole number from " + std::to_string(lo) +
                                 " to " + std::to_string(hi) + " (" + it->dump() + ")");
    // The cast loses nothing as long as the caller's `lo` and `hi` fit an int, as those in this
    // file do.
    return static_cast<int>(*v);
}

// The same contract as IntField for fractions: absent gives `fallback`, while a wrong type or a
// value outside the inclusive range throws.
float FloatField(const nlohmann::json& obj, const char* key, float fallback, float lo, float hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    auto v = JsonFloat(*it);
    if (!v || *v < lo || *v > hi)
        throw std::runtime_error(std::string("'") + key + "' is not a number from " + std::to_string(lo) + " to " +
                                 std::to_string(hi) + " (" + it->dump() + ")");
    return *v;
}

}  // namespace

Resources::Resources(std::string root, bool decodeAudio) : root_(std::move(root)), decodeAudio_(decodeAudio) {}

// The whole message is the key, not the path alone, so a file that is first missing and later
// malformed is logged once for each.
void Resources::Missing(const std::string& what) const {
    if (reported_[what]) return;
    reported_[what] = true;
    Log::Warn("resource {} under '{}'", what, root_);
}

// Only what was found is kept: a missing or malformed file is looked for again at the next
// request (cheap, and a file that appears later is then seen), and logged once.
bool Resources::Exists(const std::string& path, const std::string& extension) const {
    const std::string file = path + extension;
    if (exists_.count(file)) return true;
    if (!FileExists(FilePath(file))) return false;
    exists_.insert(file);
    return true;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) const {
    auto it = json_.find(path);
    // The caller gets a copy, so changing it leaves the kept record as it was.
    if (it != json_.end()) return it->second;
    auto bytes = ReadFile(FilePath(path + ".json"));
    if (!bytes) {
        Missing("'" + path + "' not found");
        return std::nullopt;
    }
    std::string error;
    auto j = ParseJsonBounded<nlohmann::json>(*bytes, &error);
    if (!j) {
        Missing("'" + path + "' is not valid JSON (" + error + ")");
        return std::nullopt;
    }
    return json_.emplace(path, std::move(*j)).first->second;
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    auto it = texts_.find(path);
    if (it != texts_.end()) return it->second;
    auto bytes = ReadFile(FilePath(path + ".txt"));
    if (!bytes) {
        Missing("'" + path + "' not found");
        return std::nullopt;
    }
    return texts_.emplace(path, std::move(*bytes)).first->second;
}

// The returned reference points into the map, whose elements stay in place when others are added,
// so it holds for the life of the object. A folder that is not there gives the shared empty list
// and is not remembered, so it is looked for again next time.
const std::vector<std::string>& Resources::SheetsIn(const std::string& folder) const {
    auto it = folders_.find(folder);
    if (it != folders_.end()) return it->second;
    static const std::vector<std::string> none;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(root_) / folder;
    if (!std::filesystem::is_directory(dir, ec)) return none;
    std::vector<std::string> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        sheets.push_back(folder + "/" + entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the list the same on each machine.
    std::sort(sheets.begin(), sheets.end());
    return folders_.emplace(folder, std::move(sheets)).first->second;
}

std::optional<std::string> Resources::ReadPlainFile(const std::string& relativeFile) const {
    auto bytes = ReadFile(FilePath(relativeFile));
    if (!bytes) Missing("file '" + relativeFile + "' not found");
    return bytes;
}

// The pointer belongs to this object and stays good as long as it does, because map elements do
// not move.
const SpriteSheet* Resources::LoadSheet(const std::string& path) const {
    auto it = sheets_.find(path);
    if (it != sheets_.end()) return it->second ? &*it->second : nullptr;
    std::optional<SpriteSheet> sheet;
    auto bytes = ReadFile(FilePath(path + ".json"));
    if (!bytes) {
        Missing("picture '" + path + "' not found");
    } else {
        // Each problem in the manifest is thrown to the one handler below. `sheet` is set only
        // after the last sprite has been read, so a half-read manifest never gets out.
        try {
            std::string error;
            auto parsed = ParseJsonBounded<nlohmann::json>(*bytes, &error);
            if (!parsed) throw std::runtime_error(error);
            const nlohmann::json& j = *parsed;
            if (!j.is_object()) throw std::runtime_error("not an object");
            SpriteSheet s;
            s.path = path;
            s.imageFile = FilePath(path + ".png");
            s.width = IntField(j, "width", 0, 0, kMaxDimension);
            s.height = IntField(j, "height", 0, 0, kMaxDimension);
            const auto sprites = j.find("sprites");
            if (sprites == j.end() || !sprites->is_array()) throw std::runtime_error("'sprites' is not a list");
            for (const auto& sp : *sprites) {
                if (!sp.is_object()) throw std::runtime_error("a sprite is not an object");
                SpriteInfo info;
                const auto name = sp.find("name");
                if (name != sp.end() && !name->is_string()) throw std::runtime_error("a sprite's 'name' is not a text");
                if (name != sp.end()) info.name = name->get<std::string>();
                info.x = IntField(sp, "x", 0, 0, kMaxDimension);
                info.y = IntField(sp, "y", 0, 0, kMaxDimension);
                // A sprite without "w" or "h" takes the sheet's full side, so the sheet's own size
                // has to be read before its sprites.
                info.w = IntField(sp, "w", s.width, 0, kMaxDimension);
                info.h = IntField(sp, "h", s.height, 0, kMaxDimension);
                info.pivotX = FloatField(sp, "pivotX", 0.5f, -16.0f, 16.0f);
                info.pivotY = FloatField(sp, "pivotY", 0.5f, -16.0f, 16.0f);
                info.border = IntField(sp, "border", 0, 0, kMaxDimension);
                s.sprites.push_back(std::move(info));
            }
            sheet = std::move(s);
        } catch (const std::exception& e) {
            Missing("picture manifest '" + path + "' is malformed (" + e.what() + ")");
        }
    }
    // A failure is stored too, as an empty slot, and later calls return nullptr from it without
    // reading the file again.
    auto& slot = sheets_[path];
    slot = std::move(sheet);
    return slot ? &*slot : nullptr;
}

AudioClipPtr Resources::LoadClip(const std::string& path) const {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    AudioClipPtr clip;
    // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name; "Sfx/Coin" gives "Coin".
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // The browser's copy of the sounds is Ogg Vorbis, the desktop's PCM WAV: whichever is there.
    std::string file = FilePath(path + ".ogg");
    std::error_code ec;
    const bool ogg = std::filesystem::is_regular_file(file, ec);
    if (!ogg) file = FilePath(path + ".wav");
    if (decodeAudio_) {
        if (auto bytes = ReadFile(file)) clip = ogg ? DecodeOggVorbis(name, *bytes) : DecodeWav(name, *bytes);
        if (!clip) Missing("sound '" + path + "' not found or not an Ogg Vorbis or PCM WAV file");
    } else if (auto j = LoadJson(path)) {
        // Headless: the sidecar gives the length, samples stay silent.
        try {
            if (!j->is_object()) throw std::runtime_error("not an object");
            // A sidecar without these fields gives a clip of 0 frames, one channel and 44100 Hz.
            clip = AudioClip::Create(name, IntField(*j, "samples", 0, 0, kMaxSamples),
                                     IntField(*j, "channels", 1, 1, 8), IntField(*j, "frequency", 44100, 1, 384000));
        } catch (const std::exception& e) {
            Missing("sound sidecar '" + path + "' is malformed (" + e.what() + ")");
        }
    }
    // The sound file's path is set in headless runs as well, where that file is not read and may
    // not exist.
    if (clip) clip->sourcePath = file;
    // A null clip is kept as well, so a sound that failed once stays null for this object.
    clips_[path] = clip;
    return clip;
}

namespace {
// memcpy because a chunk may start at an address not aligned for the type. The bytes are taken in
// the machine's own order, which matches WAV's on little-endian machines. The caller checks the
// bounds.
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

// Walks the RIFF chunks from offset 12, after the "RIFF", size and "WAVE" fields. The format chunk
// fills in channels, rate and bits, and the first data chunk is decoded with them and ends the
// walk. Other chunks are skipped.
AudioClipPtr DecodeWav(const std::string& name, const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return nullptr;
    int channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id = b.substr(pos, 4);
        const uint32_t len = U32(b, pos + 4);
        const size_t body = pos + 8;
        // A chunk that claims more bytes than remain rejects the file, so the reads below stay
        // inside `b`.
        if (body + len > b.size()) return nullptr;
        if (id == "fmt " && len >= 16) {
            if (U16(b, body) != 1) return nullptr;  // PCM only
            channels = U16(b, body + 2);
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
        } else if (id == "data") {
            // These are still 0 when no format chunk came before the data, so such a file is
            // refused here, ahead of the division below.
            if (channels <= 0 || channels > 8 || rate <= 0 || rate > 384000 || (bits != 16 && bits != 8)) return nullptr;
            const int bytesPer = bits / 8;
            // Leftover bytes that fill no whole frame are dropped: 10 bytes of 16-bit stereo make
            // 10 / 4 = 2 frames.
            const int frames = static_cast<int>(len / (bytesPer * channels));
            auto clip = AudioClip::Create(name, frames, channels, rate);
            std::vector<float> data(static_cast<size_t>(frames) * channels);
            for (size_t i = 0; i < data.size(); ++i) {
                // 16-bit samples are signed, so -32768 becomes -1.0. 8-bit ones are unsigned with
                // silence at 128, so 0 becomes -1.0 and 255 about 0.992.
                if (bits == 16)
                    data[i] = static_cast<int16_t>(U16(b, body + i * 2)) / 32768.0f;
                else
                    data[i] = (static_cast<uint8_t>(b[body + i]) - 128) / 128.0f;
            }
            clip->SetData(data, 0);
            return clip;
        }
        // Chunks start at even offsets, and an odd length is followed by a pad byte it does not
        // count: a body at 20 of length 5 puts the next chunk at 26.
        pos = body + len + (len & 1);
    }
    return nullptr;
}

}  // namespace lumora
