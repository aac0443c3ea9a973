/*
 * Turns a string plus its style into a texture, rasterising with SDL_ttf on the first request and
 * answering repeats from a map. A request in Get that misses goes to Font for an open font at that
 * size and outline, which in turn asks FontFile for the face's file and its bytes in memory.
 * Failures are stored at each level as well, so a missing font or label is not tried again on
 * every frame. Get stamps labels with the current frame number, and EndFrame uses those stamps to
 * drop old ones, while fonts and their bytes stay until destruction.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/io/FileRead.h"

namespace lumora {

namespace {

const char* AssetFont(FontFace face) {
    switch (face) {
        case FontFace::Display: return "Fonts/Display.otf";
        case FontFace::TextBold: return "Fonts/TextBold.ttf";
        case FontFace::Text: break;
    }
    return "Fonts/Text.ttf";
}

const char* SystemFont(FontFace face) {
    switch (face) {
        case FontFace::Display: return "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
        case FontFace::TextBold: return "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
        case FontFace::Text: break;
    }
    return "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
}

int TtfAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string assetsRoot)
    : renderer_(renderer), assetsRoot_(std::move(assetsRoot)) {
    // TTF_Init is called only if the library is not already running; it returns 0 on success.
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) Log::Warn("text: SDL_ttf did not start ({}); labels are not drawn", TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, e] : labels_)
        if (e.label.texture) SDL_DestroyTexture(e.label.texture);
    // Closed in the destructor's body, while fontBytes_ still exists: members are destroyed only
    // after it, and the open fonts read from those bytes.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// A face's file is the first of its candidates that reads (a regular file, through the bounded
// reader: a FIFO there must not stall the first label) and that the font library takes: an
// empty or damaged game font falls back to the system one as a missing one does.
std::string TextCache::FontFile(FontFace face) {
    const int k = static_cast<int>(face);
    auto it = files_.find(k);
    if (it != files_.end()) return it->second;
    // Taking the reference creates the entry, so a face with no usable file is remembered as an
    // empty string and the disk is not searched again.
    std::string& chosen = files_[k];
    std::string& bytes = fontBytes_[k];
    const std::string own = assetsRoot_.empty() ? std::string() : assetsRoot_ + "/" + AssetFont(face);
    for (const std::string& candidate : {own, std::string(SystemFont(face))}) {
        if (candidate.empty()) continue;
        FileReadResult file = ReadFileBounded(candidate, kMaxFontBytes);
        if (!file.ok()) {
            // A missing file is passed over silently; other read failures are logged.
            if (file.status != FileReadResult::Status::Missing)
                Log::Warn("text: font '{}' is not used: {}", candidate, file.error);
            continue;
        }
        if (ttfReady_) {
            // A trial open at an arbitrary size, closed before the bytes are moved into the map.
            TTF_Font* probe = OpenFromMemory(file.bytes, 16);
            if (!probe) {
                Log::Warn("text: font '{}' cannot be read as a font ({})", candidate, TTF_GetError());
                continue;
            }
            TTF_CloseFont(probe);
        }
        chosen = candidate;
        bytes = std::move(file.bytes);
        break;
    }
    return chosen;
}

// The bytes are not copied, so the string must outlive the font and stay unchanged. The size cap
// of 32 MB keeps the cast to int in range. With freesrc set, SDL_ttf closes the stream itself,
// also when opening fails.
TTF_Font* TextCache::OpenFromMemory(const std::string& bytes, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, /*freesrc=*/1, pixelSize) : nullptr;
}

// The outline is a setting on the font object, so each width gets a font of its own in the key.
// Alignment is not in the key, and Get sets it before each rendering.
TTF_Font* TextCache::Font(FontFace face, int pixelSize, int outline) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    const std::string file = FontFile(face);
    if (ttfReady_ && !file.empty()) font = OpenFromMemory(fontBytes_[static_cast<int>(face)], pixelSize);
    if (font) {
        TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
        bool& said = reportedNoFont_[static_cast<int>(face)];
        if (!said) {
            said = true;
            Log::Warn("text: no font for face {} (tried '{}' and '{}'); its labels are not drawn",
                      static_cast<int>(face), assetsRoot_ + "/" + AssetFont(face), SystemFont(face));
        }
    }
    // A null is stored too, which makes later requests for this key return at once.
    fonts_[key] = font;
    return font;
}

bool TextCache::Get(const std::string& text, FontFace face, int pixelSize, bool outline, TextAlign align,
                    Label& out) {
    if (text.empty() || pixelSize <= 0) return false;
    LabelKey key{text, static_cast<int>(face), pixelSize, outline, static_cast<int>(align)};
    auto it = labels_.find(key);
    if (it != labels_.end()) {
        // The new stamp keeps a label in use from being swept. A stored failure is stamped as well
        // and gives false again.
        it->second.lastUsed = frame_;
        out = it->second.label;
        return out.texture != nullptr;
    }
    Label label;
    TTF_Font* fill = Font(face, pixelSize, 0);
    if (fill) {
        TTF_SetFontWrappedAlign(fill, TtfAlign(align));
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(fill, text.c_str(), white, 0);
        if (surface && outline) {
            // A dark rim under the glyphs: the same text rendered with an outline, the fill laid
            // over it shifted by the outline width.
            const int rim = pixelSize / 14 + 1;
            TTF_Font* thick = Font(face, pixelSize, rim);
            if (thick) {
                TTF_SetFontWrappedAlign(thick, TtfAlign(align));
                const SDL_Color ink{16, 10, 24, 255};
                if (SDL_Surface* under = TTF_RenderUTF8_Blended_Wrapped(thick, text.c_str(), ink, 0)) {
                    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                    SDL_Rect at{rim, rim, surface->w, surface->h};
                    SDL_BlitSurface(surface, nullptr, under, &at);
                    SDL_FreeSurface(surface);
                    surface = under;
                }
            }
        }
        if (surface) {
            label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            label.width = surface->w;
            label.height = surface->h;
            SDL_FreeSurface(surface);
            if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
        }
    }
    labels_[key] = Entry{label, frame_};
    out = label;
    return out.texture != nullptr;
}

void TextCache::EndFrame(long frame, long keepFrames) {
    frame_ = frame;
    // About once a second of frames. Not on multiples of 60: a still screen is drawn only when
    // something changes, so such a frame may never be drawn and nothing would ever be dropped.
    if (frame - lastSweep_ < 60) return;
    lastSweep_ = frame;
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lumora
