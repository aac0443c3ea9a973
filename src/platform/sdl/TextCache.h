#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace lumora {

// Rendered labels as textures, by (text, face, pixel size, outline, alignment). Glyphs are
// rendered white (outline dark) and tinted when drawn, so a label that changes colour or fades
// reuses its texture. Lines break at "\n" only. Entries not drawn for a few seconds are dropped.
//
// Fonts: "Fonts/Display.otf", "Fonts/Text.ttf", "Fonts/TextBold.ttf" under the assets root;
// when one is missing, empty, damaged or not a regular file, the Debian League Spartan and Lato
// files. Fonts are read whole into memory (at most kMaxFontBytes) and opened from there. A face
// that no file serves is reported once and its labels are not drawn.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string assetsRoot);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // False when nothing can be drawn (empty text, no font).
    bool Get(const std::string& text, FontFace face, int pixelSize, bool outline, TextAlign align, Label& out);
    // Frame `frame` is being drawn: labels got from now on are stamped with it.
    void BeginFrame(long frame) { frame_ = frame; }
    // Drops labels unused since `frame - keepFrames`.
    void EndFrame(long frame, long keepFrames = 300);
    size_t LabelCount() const { return labels_.size(); }
    // The file a face is read from ("" when none opens).
    std::string FontFile(FontFace face);

private:
    TTF_Font* Font(FontFace face, int pixelSize, int outline);
    static TTF_Font* OpenFromMemory(const std::string& bytes, int pixelSize);

    // The largest font file taken (the shipped ones are under 1 MB).
    static constexpr size_t kMaxFontBytes = size_t{32} << 20;

    using LabelKey = std::tuple<std::string, int, int, bool, int>;
    struct Entry {
        Label label;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::string assetsRoot_;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
    std::map<int, std::string> files_;
    std::map<int, std::string> fontBytes_;  // the chosen file's bytes, open fonts read from them
    std::map<LabelKey, Entry> labels_;
    long frame_ = 0;
    long lastSweep_ = 0;
    bool ttfReady_ = false;
    bool reportedNoFont_[3] = {false, false, false};
};

}  // namespace lumora
