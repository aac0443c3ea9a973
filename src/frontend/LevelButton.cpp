#include "frontend/LevelButton.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "battle/RewardItem.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "frontend/LevelManager.h"
#include "frontend/LoadSceneFading.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"
#include "platform/io/Resources.h"

namespace lumora {

namespace {

constexpr int kCoinsId = 0;
constexpr int kGemsId = 1;
constexpr int kHitPointsId = RewardItem::kHitPointsId;
constexpr int kHitPointsReward = 2;
// Shown in the popup and saved by PlayButton for a level with no progress record, so both must use
// this one value.
constexpr int kNewLevelGems = 1;

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}

// The words of `text` on lines of at most `width` characters (a longer word has a line of its own).
std::string BreakLines(const std::string& text, size_t width) {
    std::string out, line, word;
    std::istringstream words(text);
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

// Tests only that the save holds the level's key; whether the level was won is read from the
// record itself after LoadData.
bool HasProgressRecord(int level) {
    return SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings);
}

}  // namespace

int LevelButton::LevelFromName(const std::string& objectName) {
    std::string digits = objectName;
    // Each search starts again from the front, since the erase has shifted the text.
    for (size_t at = digits.find("Level"); at != std::string::npos; at = digits.find("Level"))
        digits.erase(at, 5);
    try {
        size_t used = 0;
        const int n = std::stoi(digits, &used);
        // Text left after the number makes the whole name invalid: "12 (1)" is read for 2 of its 6
        // characters and gives 0.
        return used == digits.size() ? n : 0;
    } catch (const std::exception&) {
        // std::stoi throws both on text that holds no number and on one too large for int; either
        // way the level is 0.
        return 0;
    }
}

int LevelButton::CoinsAmount() {
    const CardAtkData& t = GameManager::cardAtkData;
    const std::array<const CardData*, 9> heroCards{&t.WARRIOR1, &t.WARRIOR2, &t.WARRIOR3, &t.ARCHER1, &t.ARCHER2,
                                                   &t.ARCHER3,  &t.MAGE1,    &t.MAGE2,    &t.MAGE3};
    // In 64 bits and held to int: the costs come from an editable save.
    int64_t sum = 0;
    for (const CardData* card : heroCards) sum += card->cost;
    const auto average = static_cast<int>(sum / 9);
    // Rounding happens on tens, so the result is a multiple of ten: costs adding up to 1170
    // average 130, which becomes 14.95 tens, rounds to 15 and gives 150 coins.
    const float tens = static_cast<float>(average) * 1.15f / 10.0f;
    return ClampToInt32(int64_t{10} * RoundHalfEven(tens));
}

void LevelButton::LoadData(int levelNumber) {
    GameManager::LoadLevelData(levelNumber);
    // GameManager keeps the loaded record in one shared place, so the button takes its own copy at
    // once, before another button's load replaces it.
    levelData = GameManager::levelSaveData;
}

void LevelButton::LoadLevelRecord() {
    levelDataHolder = LevelData::LoadPlayable(engine(), LevelManager::currentStage + 1, level, &refusal_);
}

void LevelButton::ShowRefusal() {
    if constexpr (!kShowsContentProblems) return;
    // For whoever is making levels: the reason over the locked button itself, not only in the
    // log. A child of the button would be dimmed with it (too faint to read); as its sibling,
    // made after every button of the page, it draws over them at full strength, the level's
    // number left showing above it.
    GameObject* self = gameObject();
    GameObject* note = engine().CreateObject(self->name + "Refused", self->parent());
    note->transform.localPosition = self->transform.localPosition;
    note->transform.localPosition.y -= 52.0f;  // over the lock, below the number
    note->transform.size = {210, 106};
    note->AddComponent<Image>()->color = Color::Hex(0x221C33, 0.92f);
    GameObject* words = note->CreateChild("Reason");
    words->transform.size = {200, 100};
    Text* t = words->AddComponent<Text>();
    t->text = BreakLines(refusal_, 14);
    t->fontSize = 30.0f;
    t->font = FontFace::Text;
    t->outline = true;
    t->color = Color::Hex(0xFF5A5A);
    refusalNote_ = note;
}

void LevelButton::ShowLocked() {
    if (Button* b = thisButton.get()) b->interactable = false;
    SetSprite(levelImage, levelLocked);
    Show(locked, true);
    Show(unlocked, false);
}

void LevelButton::Start() {
    // 1. the button, the level number, the click
    if (!thisButton) thisButton = gameObject()->GetComponent<Button>();
    level = LevelFromName(gameObject()->name);
    if (Button* b = thisButton.get()) b->AddListener([self = Ref<LevelButton>(this)] {
            if (self) self->OpenLevelPopup();
        });
    if (Text* t = levelTextName.get()) t->text = std::to_string(level);

    // 2. the level record. A button without one stays locked: its popup could only start a
    // level the battle cannot build.
    LoadLevelRecord();
    if (!levelDataHolder) {
        if (refusal_.rfind(LevelData::kNoRecord, 0) == 0)
            Log::Warn("Level {} has no level record at {}; its button stays locked", level,
                      LevelData::ResourcePath(LevelManager::currentStage + 1, level));
        else
            Log::Warn("Level {} cannot be played ({}); its button stays locked", level, refusal_);
        ShowLocked();
        ShowRefusal();
        return;
    }
    const bool boss = levelDataHolder->bossLevel;

    // 3. a level started before: its progress record
    if (HasProgressRecord(level)) {
        LoadData(level);
        if (levelData && levelData->level == level) {
            if (levelData->complete) SetSprite(levelImage, levelComplete);
            if (boss) Show(bossComplete, true);
            Show(unlocked, true);
            Show(locked, false);
            const int earned = levelData->stars;
            const int lit = earned >= 1 && earned <= 3 ? earned : 0;
            for (int i = 0; i < lit && i < static_cast<int>(stars.size()); ++i)
                SetSprite(stars[static_cast<size_t>(i)], starSprite);
        }
        return;
    }

    // 4. never started: open only if it is the highest unlocked level
    const int maxLevel = GameManager::gameSaveData.maxLevel;
    if (level == maxLevel && !boss) {
        SetSprite(levelImage, levelOn);
        Show(unlocked, true);
        Show(locked, false);
    } else if (level == maxLevel && boss) {
        SetSprite(levelImage, levelOn);
        Show(locked, false);
        Show(bossNotComplete, true);
    } else if (level > maxLevel && boss) {
        // A locked boss level looks locked too; its marker says what waits there.
        if (Button* b = thisButton.get()) b->interactable = false;
        SetSprite(levelImage, levelLocked);
        Show(locked, true);
        Show(bossNotComplete, true);
    } else {
        ShowLocked();
    }
}

void LevelButton::ClearRewardBoxes() {
    GameObject* parent = rewardTransform.get();
    if (!parent) return;
    // Each opening of the popup adds three new boxes under this parent, so the old ones would pile
    // up beside them.
    for (const auto& child : parent->children()) engine().Destroy(child.get());
}

void LevelButton::AddRewardBox(int rewardID, int amount, bool collected) {
    GameObject* box = engine().Instantiate(rewardItemGO, rewardTransform.get());
    if (!box) return;
    if (RewardItem* item = box->GetComponentInChildren<RewardItem>(true))
        item->Reward(rewardID, false, amount, collected);
}

void LevelButton::SetPopupStars(int lit) {
    // Every star is set, lit or not, because the popup may still show the stars of another level.
    for (int i = 0; i < static_cast<int>(popupStars.size()); ++i)
        SetSprite(popupStars[static_cast<size_t>(i)], i < lit ? popupStarSprite : popupNoStarSprite);
}

void LevelButton::OpenLevelPopup() {
    // 1. the popup's play button starts this level, and only this one
    if (Button* play = playButton.get()) {
        // The popup's button is shared, so a listener left by another level's button would start
        // that level on the same press.
        play->RemoveAllListeners();
        play->AddListener([self = Ref<LevelButton>(this)] {
            if (self) self->PlayButton();
        });
    }

    // 2. the level record, read again
    LoadLevelRecord();
    if (!levelDataHolder) {
        Log::Warn("Level {} has no level record; it cannot be opened", level);
        // Takes back the listener added in step 1, so a popup still open from another level cannot
        // start this one.
        if (Button* play = playButton.get()) play->RemoveAllListeners();
        return;
    }

    // 3. last popup's boxes out
    ClearRewardBoxes();

    // 4. captions
    const LevelData& data = *levelDataHolder;
    if (Text* t = gameModeText.get()) {
        t->text = data.gameMode == GameMode::Timed   ? "Timed Level"
                  : data.gameMode == GameMode::Turns ? "Moves Level"
                                                     : "Standard Level";
    }
    if (Text* t = enemiesText.get()) t->text = "Enemies: " + std::to_string(data.enemies.size());

    // 5. stars and rewards
    if (HasProgressRecord(level)) {
        LoadData(level);
        // Without loaded data a default record stands in, so the fields below can be read.
        const LevelSaveData record = levelData.value_or(LevelSaveData{});
        if (record.complete) {
            if (record.stars >= 1 && record.stars <= 3) SetPopupStars(record.stars);
        } else {
            SetPopupStars(0);
        }
        AddRewardBox(kCoinsId, record.gold, record.complete);
        AddRewardBox(kGemsId, record.gem, record.complete);
        AddRewardBox(kHitPointsId, kHitPointsReward, record.complete);
    } else {
        SetPopupStars(0);
        AddRewardBox(kCoinsId, CoinsAmount(), false);
        AddRewardBox(kGemsId, kNewLevelGems, false);
        AddRewardBox(kHitPointsId, kHitPointsReward, false);
    }

    // 6. open
    Show(levelPopup, true);
    if (Text* t = levelText.get()) t->text = "Level " + std::to_string(level);
    GameManager::currentLevel = level;
}

void LevelButton::PlayButton() {
    Log::Write("Hitting the play button");
    // A faded load still under way (the menu button just pressed) would leave the battle this
    // starts: nothing is saved or loaded.
    if (LoadSceneFading::Pending()) {
        Log::Write("Play ignored: a scene change is under way");
        return;
    }
    // A started level gets its saved record loaded. For a new one the coins are worked out again
    // by the same formula as the popup's offer, so the amount saved matches the amount shown as
    // long as the card costs have not changed in between.
    if (HasProgressRecord(level))
        GameManager::LoadLevelData(level);
    else
        GameManager::SaveLevelCoins(level, CoinsAmount(), kNewLevelGems);
    // The level played is the one whose popup is open; the battle reads currentLevel.
    GameManager::currentLevel = level;
    engine().LoadScene("scn_play");
}

}  // namespace lumora
