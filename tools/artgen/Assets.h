#pragma once
// How a family hands its pictures and sounds to the asset tree: each asset is
// one job that draws into a canvas (or synthesises samples) and writes the
// file plus the JSON sidecar the game's loader reads.

#include "Canvas.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lumora::artgen {

// One sprite to draw into a sheet. draw() gets a context already translated
// to the sprite's top-left corner and clipped to its rectangle.
struct SpriteSpec {
    std::string name;
    int w = 0;
    int h = 0;
    double pivotX = 0.5; // fraction of the sprite, from its left edge
    double pivotY = 0.5; // fraction of the sprite, from its top edge
    int border = -1;     // nine-slice border in pixels; -1 leaves it out of the sidecar
    std::function<void(cairo_t*, double w, double h)> draw;
};

// A sprite as placed in the written sheet.
struct SpriteRect {
    std::string name;
    int x, y, w, h;
    double pivotX, pivotY;
    int border;
};

class AssetSink {
public:
    explicit AssetSink(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

    // path has no extension: "Cards/Back" writes Cards/Back.png and Cards/Back.json.
    void writePicture(const std::string& path, const Canvas& canvas, const std::vector<SpriteRect>& sprites) const;
    // Interleaved 16-bit samples at 44100 Hz.
    void writeSound(const std::string& path, const std::vector<std::int16_t>& samples, int channels) const;
    void copyFile(const std::filesystem::path& from, const std::string& relative) const;

private:
    std::filesystem::path prepare(const std::string& relative) const;
    std::filesystem::path root_;
};

// Packs the sprites left to right in rows (2 px apart, so filtering never
// bleeds a neighbour in), draws them and writes the sheet.
void writeSheet(const AssetSink& sink, const std::string& path, const std::vector<SpriteSpec>& sprites);
// A picture holding one sprite named after the file.
void writeSingle(const AssetSink& sink, const std::string& path, SpriteSpec sprite);
std::string leafName(const std::string& path);

// The JSON sidecar text of a picture, exactly as written next to it.
std::string pictureSidecar(int width, int height, const std::vector<SpriteRect>& sprites);
std::string soundSidecar(int channels, std::size_t frames);

struct Job {
    std::string path; // the asset's path, for logs and for picking samples
    std::function<void(const AssetSink&)> run;
};
using JobList = std::vector<Job>;

} // namespace lumora::artgen
