#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace lumora {

class Resources;
struct SpriteInfo;
struct SpriteSheet;

// Sheet pictures as textures, decoded with SDL_image the first time a sprite of the sheet is
// drawn. The game's sheets come to about 200 MB decoded, and a long session that browses every
// outfit and stage page would otherwise keep them all: past `budgetBytes`, the sheets drawn
// longest ago are let go at the end of a frame (never one drawn in that frame) and decoded again
// when next drawn. A sprite that cannot be drawn (no resources, no manifest, no decodable
// picture, a picture file that is not a regular file or whose size is not its manifest's or is
// past kMaxPictureSide, an index past the sheet) resolves to nothing, and is reported in one log line per
// path; the manifest's own absence is already reported by Resources.
class TextureCache {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t{96} << 20;

    explicit TextureCache(SDL_Renderer* renderer, size_t budgetBytes = kDefaultBudgetBytes)
        : renderer_(renderer), budget_(budgetBytes) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Resolved {
        SDL_Texture* texture = nullptr;
        const SpriteInfo* info = nullptr;
    };
    // False when the sprite cannot be drawn (the caller draws the placeholder).
    bool Resolve(const Resources* resources, const Sprite& sprite, Resolved& out);
    // Ends a drawn frame: past the budget, sheets not drawn in it are let go, the one drawn
    // longest ago first.
    void EndFrame();
    size_t TextureCount() const { return textures_.size(); }
    // Decoded bytes held (4 per pixel).
    size_t TextureBytes() const { return bytes_; }
    bool Holds(const std::string& sheet) const { return textures_.count(sheet) != 0; }
    // A new budget, kept from the end of the next drawn frame.
    void SetBudget(size_t bytes) { budget_ = bytes; }

private:
    void ReportOnce(const std::string& key, const std::string& line);
    // The sheet's picture unpacked, or nullptr with the reason in `why`.
    static SDL_Surface* Decode(const SpriteSheet& sheet, std::string& why);

    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr = could not load (kept, so it is reported once)
        size_t bytes = 0;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    long draw_ = 0;  // frames drawn so far
    std::map<std::string, Entry> textures_;  // by sheet path
    std::set<std::string> reported_;
};

}  // namespace lumora
