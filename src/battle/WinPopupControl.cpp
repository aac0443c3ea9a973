#include "battle/WinPopupControl.h"

#include <cstdint>
#include <string>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "economy/AdsControl.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "services/SoundService.h"

namespace lumora {

void WinPopupControl::OnEnable() {
    GameplayControl* battle = GameplayControl::instance.get();
    if (battle && battle->levelData) {
        if (Services* s = engine().services(); s && s->analytics)
            s->analytics->CustomEvent("Level " + std::to_string(battle->levelData->level) + " Completed");
    }
    InitStar();
    if (SoundService* audio = SoundService::Current()) {
        // The victory music is the third clip of the player's list.
        if (AudioClipPtr music; audio->ListedClip(AudioClipType::win_music, music))
            StartCoroutine(audio->CrossFade(music, 0.5f, 0.5f), "CrossFade");
    }
    // The level's result, the unlock and the rewards the battle credited, recorded so that a
    // crash at any moment pays them at most once.
    GameManager::RecordWin(GameManager::currentLevel, star);
}

void WinPopupControl::Start() {
    if (AdsControl* ads = AdsControl::instance.get()) ads->CountLevelResult();
}

void WinPopupControl::InitStar() {
    for (const Ref<Image>& s : listStars)
        if (s) s->gameObject()->SetActive(false);
    const int full = GameManager::gameSaveData.playerHP;
    GameplayControl* battle = GameplayControl::instance.get();
    const int h = battle ? battle->hp() : 0;
    // In 64 bits: the full hit points come from an editable save.
    if (h >= (int64_t{2} * full) / 3) {
        star = 3;
    } else if (h >= full / 3) {
        star = 2;
    } else if (h > 0) {
        star = 1;
    }
    for (int i = 0; i < star && i < static_cast<int>(listStars.size()); ++i)
        if (const Ref<Image>& s = listStars[static_cast<size_t>(i)]) s->gameObject()->SetActive(true);
}

}  // namespace lumora
