#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace lumora {

TextureCache::~TextureCache() {
    for (auto& [path, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
}

void TextureCache::ReportOnce(const std::string& key, const std::string& line) {
    if (!reported_.insert(key).second) return;
    Log::Warning(line);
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
        SDL_Texture* tex = nullptr;
        if (SDL_Surface* surface = IMG_Load(sheet->imageFile.c_str())) {
            tex = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (tex)
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        else
            ReportOnce(sprite.sheet, "picture '" + sprite.sheet + "' could not be loaded from '" + sheet->imageFile +
                                         "': " + SDL_GetError());
        it = textures_.emplace(sprite.sheet, tex).first;
    }
    if (!it->second) return false;
    out.texture = it->second;
    out.info = &sheet->sprites[static_cast<size_t>(sprite.index)];
    return true;
}

}  // namespace lumora
