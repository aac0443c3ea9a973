#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lumora {

struct SpriteInfo {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    int border = 0;  // nine-slice border in pixels, 0 for none
};

// A picture file with its sprites, from the sidecar manifest ("PATH.json" beside "PATH.png").
struct SpriteSheet {
    std::string path;       // resource path, no extension
    std::string imageFile;  // file on disk
    int width = 0, height = 0;
    std::vector<SpriteInfo> sprites;
};

// Assets by path without extension under one root folder:
//   JSON records  PATH.json           LoadJson
//   text files    PATH.txt            LoadText
//   sprite sheets PATH.png + PATH.json LoadSheet (manifest only; the backend decodes pixels)
//   audio clips   PATH.ogg or PATH.wav + PATH.json LoadClip  (samples decoded only when
//                 decodeAudio is set; an Ogg Vorbis file is taken before a WAV one)
// A missing or malformed resource is logged once and yields nothing. What was read is kept for
// the life of the object: assets do not change while the game runs, and one set of assets may
// serve many engines (the simulator's battles), so each file is opened and parsed once.
class Resources {
public:
    explicit Resources(std::string root, bool decodeAudio = false);

    const std::string& root() const { return root_; }
    std::string FilePath(const std::string& relative) const { return root_ + "/" + relative; }

    std::optional<nlohmann::json> LoadJson(const std::string& path) const;
    std::optional<std::string> LoadText(const std::string& path) const;
    // A plain file relative to the root, extension included.
    std::optional<std::string> ReadPlainFile(const std::string& relativeFile) const;
    const SpriteSheet* LoadSheet(const std::string& path) const;
    AudioClipPtr LoadClip(const std::string& path) const;
    bool Exists(const std::string& path, const std::string& extension) const;
    // The sprite sheets of a folder: the resource paths ("FOLDER/NAME") of its pictures, sorted;
    // empty when the folder is missing.
    const std::vector<std::string>& SheetsIn(const std::string& folder) const;

private:
    void Missing(const std::string& what) const;

    std::string root_;
    bool decodeAudio_;
    mutable std::map<std::string, nlohmann::json> json_;
    mutable std::map<std::string, std::string> texts_;
    mutable std::set<std::string> exists_;
    mutable std::map<std::string, std::vector<std::string>> folders_;
    mutable std::map<std::string, std::optional<SpriteSheet>> sheets_;
    mutable std::map<std::string, AudioClipPtr> clips_;
    mutable std::map<std::string, bool> reported_;
};

// Reads 16-bit or 8-bit PCM WAV bytes into a clip; nullptr when the bytes are not such a file.
AudioClipPtr DecodeWav(const std::string& name, const std::string& bytes);

}  // namespace lumora
