#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lumora {

class Resources;
struct SpriteInfo;

// Sheet pictures as textures, decoded with SDL_image the first time a sprite of the sheet is
// drawn and kept for the run. A sprite that cannot be drawn (no resources, no manifest, no
// decodable picture, an index past the sheet) resolves to nothing, and is reported in one log
// line per path; the manifest's own absence is already reported by Resources.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Resolved {
        SDL_Texture* texture = nullptr;
        const SpriteInfo* info = nullptr;
    };
    // False when the sprite cannot be drawn (the caller draws the placeholder).
    bool Resolve(const Resources* resources, const Sprite& sprite, Resolved& out);
    size_t TextureCount() const { return textures_.size(); }

private:
    void ReportOnce(const std::string& key, const std::string& line);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;  // by sheet path; nullptr = could not load
    std::set<std::string> reported_;
};

}  // namespace lumora
