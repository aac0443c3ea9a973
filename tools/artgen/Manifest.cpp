// Sidecars, sheet packing and file output.

#include "Assets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace lumora::artgen {

namespace fs = std::filesystem;

namespace {
// Gap between neighbouring sprites and between rows; none is added at the sheet's outer edges.
constexpr int kPad = 2;
// Rows wrap at this width, but it is no hard limit: a wider sprite gets a row to itself and widens
// the sheet.
constexpr int kMaxSheetWidth = 1024;

// Replaces an existing file. A failed open needs no check of its own, as it leaves the stream
// failed and the test after the write catches it.
void writeBytes(const fs::path& file, const void* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeText(const fs::path& file, const std::string& text) { writeBytes(file, text.data(), text.size()); }

// Writes the low byte first whatever the machine's own byte order: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
} // namespace

fs::path AssetSink::prepare(const std::string& relative) const {
    const fs::path file = root_ / relative;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Another worker may have made the folder between the check and the call.
    if (ec && !fs::is_directory(file.parent_path()))
        throw std::runtime_error("cannot create " + file.parent_path().string());
    return file;
}

// ordered_json keeps the keys in the order they are set, where the library's plain json type would
// sort them.
std::string pictureSidecar(int width, int height, const std::vector<SpriteRect>& sprites) {
    nlohmann::ordered_json doc;
    doc["width"] = width;
    doc["height"] = height;
    doc["sprites"] = nlohmann::ordered_json::array();
    for (const SpriteRect& s : sprites) {
        nlohmann::ordered_json e;
        e["name"] = s.name;
        e["x"] = s.x;
        e["y"] = s.y;
        e["w"] = s.w;
        e["h"] = s.h;
        e["pivotX"] = s.pivotX;
        e["pivotY"] = s.pivotY;
        // A negative border means none and leaves the key out; 0 is a real value and is written.
        if (s.border >= 0) e["border"] = s.border;
        doc["sprites"].push_back(e);
    }
    return doc.dump() + "\n";
}

std::string soundSidecar(int channels, std::size_t frames) {
    nlohmann::ordered_json doc;
    doc["channels"] = channels;
    doc["frequency"] = 44100;
    // Counts frames, not single values: 88200 interleaved values in stereo are 44100 frames.
    doc["samples"] = frames;
    return doc.dump() + "\n";
}

void AssetSink::writePicture(const std::string& path, const Canvas& canvas,
                             const std::vector<SpriteRect>& sprites) const {
    const std::vector<std::uint8_t> png = canvas.encodePng();
    writeBytes(prepare(path + ".png"), png.data(), png.size());
    writeText(prepare(path + ".json"), pictureSidecar(canvas.width(), canvas.height(), sprites));
}

// Expects interleaved 16-bit samples and a channel count above zero, because the sidecar's frame
// count divides by it.
void AssetSink::writeSound(const std::string& path, const std::vector<std::int16_t>& samples, int channels) const {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) wav.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    putLe(wav, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    putLe(wav, 16, 4);
    putLe(wav, 1, 2); // PCM
    putLe(wav, static_cast<std::uint32_t>(channels), 2);
    putLe(wav, 44100, 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo.
    putLe(wav, 44100u * 2u * static_cast<std::uint32_t>(channels), 4);
    putLe(wav, 2u * static_cast<std::uint32_t>(channels), 2);
    putLe(wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<std::uint8_t>(c));
    putLe(wav, dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is stored as FE
    // FF.
    for (std::int16_t s : samples) putLe(wav, static_cast<std::uint16_t>(s), 2);
    writeBytes(prepare(path + ".wav"), wav.data(), wav.size());
    writeText(prepare(path + ".json"), soundSidecar(channels, samples.size() / static_cast<std::size_t>(channels)));
}

// Here the relative path carries its own extension, whereas writePicture and writeSound add
// theirs.
void AssetSink::copyFile(const fs::path& from, const std::string& relative) const {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("missing font file " + from.string());
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    writeBytes(prepare(relative), bytes.data(), bytes.size());
}

std::string leafName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Works in two passes, since the canvas can't be made until the layout gives its size. The first
// places sprites left to right in rows, the second draws them; rects[i] belongs to sprites[i]
// throughout.
void writeSheet(const AssetSink& sink, const std::string& path, const std::vector<SpriteSpec>& sprites) {
    std::vector<SpriteRect> rects;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const SpriteSpec& s : sprites) {
        // The x > 0 test lets the first sprite of a row stay however wide it is, so no empty row
        // is started for it.
        if (x > 0 && x + s.w > kMaxSheetWidth) {
            x = 0;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        rects.push_back(SpriteRect{s.name, x, y, s.w, s.h, s.pivotX, s.pivotY, s.border});
        width = std::max(width, x + s.w);
        rowHeight = std::max(rowHeight, s.h);
        x += s.w + kPad;
    }
    const int height = y + rowHeight;
    // An empty list still yields a 1 by 1 picture with no sprites in its sidecar.
    Canvas canvas(std::max(width, 1), std::max(height, 1));
    cairo_t* cr = canvas.cr();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteRect& r = rects[i];
        // Clip and translation let each sprite draw from (0, 0) without spilling onto its
        // neighbours. The restore also drops the colour, line width and cap it had set.
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        cairo_translate(cr, r.x, r.y);
        cairo_new_path(cr);
        if (sprites[i].draw) sprites[i].draw(cr, r.w, r.h);
        cairo_restore(cr);
    }
    sink.writePicture(path, canvas, rects);
}

// Takes the sprite by value because it may fill in the name: "Icons/Coin" gives "Coin".
void writeSingle(const AssetSink& sink, const std::string& path, SpriteSpec sprite) {
    if (sprite.name.empty()) sprite.name = leafName(path);
    writeSheet(sink, path, {sprite});
}

} // namespace lumora::artgen
