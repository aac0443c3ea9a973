// The decrypted content of a save file: the entries object and every record the game and the
// support tool read from it (tolerant reads over the new-game baselines, range checks, dumps).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/CardAtkData.h"
#include "data/Characters.h"
#include "data/GameSaveData.h"
#include "data/LevelSaveData.h"
#include "data/Outfits.h"
#include "data/RecordJson.h"
#include "data/RecordRanges.h"
#include "data/Weapons.h"
#include "platform/io/JsonRead.h"

namespace {

template <typename T>
void Read(const lumora::Json& entry, const char* key, const T& baseline) {
    std::vector<std::string> problems;
    const T record = lumora::RecordFromJson(entry, baseline, key, problems);
    (void)lumora::RangeProblems(record, key);
    (void)lumora::RecordToJson(record).dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumora;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto parsed = ParseJsonBounded<Json>(text, &error);
    if (!parsed || !parsed->is_object()) return 0;
    static const CardAtkData cards = CardAtkData::NewGame();
    static const Outfits outfits = Outfits::NewGame();
    static const Weapons weapons = Weapons::NewGame();
    static const Characters heroes = Characters::Baseline();
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        // Each entry as the record its key names, as the game and `lumora-save verify` read it.
        const Json& e = it.value();
        const std::string& key = it.key();
        if (key == "GameSettings") Read(e, "GameSettings", GameSaveData{});
        else if (key == "CardData") Read(e, "CardData", cards);
        else if (key == "Outfits") Read(e, "Outfits", outfits);
        else if (key == "Weapons") Read(e, "Weapons", weapons);
        else if (key == "Characters") Read(e, "Characters", heroes);
        else if (key.rfind("Level_", 0) == 0) Read(e, key.c_str(), LevelSaveData{});
        (void)e.dump();
    }
    return 0;
}
