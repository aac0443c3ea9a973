#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/FileRead.h"
#include "platform/io/PictureCheck.h"
#include "platform/io/Resources.h"

namespace lumora {

TextureCache::~TextureCache() {
    for (auto& [path, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void TextureCache::EndFrame() {
    // Keeps the number this frame's sprites were stamped with, while the counter moves on for the
    // next.
    const long drawn = draw_++;
    if (bytes_ <= budget_) return;
    std::vector<std::pair<long, std::string>> idle;
    // Failed entries are passed over: they hold no bytes, and erasing them would make each draw
    // try the file again.
    for (const auto& [path, e] : textures_)
        if (e.texture && e.lastUsed != drawn) idle.emplace_back(e.lastUsed, path);
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, path] : idle) {
        // Stops as soon as the rest fits. With a budget of 96 MB, 120 held and two idle sheets of
        // 16, both go and 88 remain. Sheets drawn this frame stay, even if they alone exceed the
        // budget.
        if (bytes_ <= budget_) break;
        auto it = textures_.find(path);
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        textures_.erase(it);
    }
}

void TextureCache::ReportOnce(const std::string& key, const std::string& line) {
    if (!reported_.insert(key).second) return;
    Log::Warning(line);
}

SDL_Surface* TextureCache::Decode(const SpriteSheet& sheet, std::string& why) {
    // Read through the bounded reader first (a FIFO or a device in the picture's place would
    // block the image library's own open), then checked for its size before a pixel is unpacked.
    FileReadResult file = ReadFileBounded(sheet.imageFile, kMaxResourceFileBytes);
    if (!file.ok()) {
        why = file.status == FileReadResult::Status::Missing ? "no such file" : file.error;
        return nullptr;
    }
    if (auto refused = PictureRefusal(sheet.path, file.bytes, sheet.width, sheet.height)) {
        why = *refused;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) why = SDL_GetError();
    return surface;
}

bool TextureCache::Resolve(const Resources* resources, const Sprite& sprite, Resolved& out) {
    if (!resources) {
        ReportOnce(sprite.sheet, "picture '" + sprite.sheet + "' cannot be drawn: no resources loaded");
        return false;
    }
    const SpriteSheet* sheet = resources->LoadSheet(sprite.sheet);
    if (!sheet) return false;  // Resources has said so once already
    if (sprite.index < 0 || sprite.index >= static_cast<int>(sheet->sprites.size())) {
        ReportOnce(sprite.sheet + "#" + std::to_string(sprite.index),
                   "picture '" + sprite.sheet + "' has no sprite " + std::to_string(sprite.index));
        return false;
    }
    auto it = textures_.find(sprite.sheet);
    if (it == textures_.end()) {
        // A picture whose file is not there yet (the browser fetches the later stages' pictures
        // after the start) is asked for again on a later frame rather than remembered as broken.
        // Only a file that is not there at all waits: one that is there but no regular file (a
        // FIFO) is refused by the decoder below and remembered as broken.
        struct stat st {};
        if (::stat(sheet->imageFile.c_str(), &st) != 0 && errno == ENOENT) {
            ReportOnce(sprite.sheet, "picture '" + sprite.sheet + "' is not there yet ('" + sheet->imageFile + "')");
            return false;
        }
        Entry e;
        std::string why;
        if (SDL_Surface* surface = Decode(*sheet, why)) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            e.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
            SDL_FreeSurface(surface);
            if (!e.texture) why = SDL_GetError();
        }
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            bytes_ += e.bytes;
        } else {
            e.bytes = 0;
            ReportOnce(sprite.sheet, "picture '" + sprite.sheet + "' could not be loaded from '" + sheet->imageFile +
                                         "': " + why);
        }
        it = textures_.emplace(sprite.sheet, e).first;
    }
    it->second.lastUsed = draw_;
    if (!it->second.texture) return false;
    out.texture = it->second.texture;
    out.info = &sheet->sprites[static_cast<size_t>(sprite.index)];
    return true;
}

}  // namespace lumora
