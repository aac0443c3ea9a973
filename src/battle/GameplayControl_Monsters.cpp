// Monster creation, the board damage figure, and the level's time and turn limits.
#include <fmt/format.h>

#include <limits>
#include <string>

#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"

namespace lumora {

namespace {

struct TierRanges {
    int percentMin, percentMax;
    float factorMin, factorMax;
};

TierRanges RangesOf(EnemieTiers tier) {
    switch (tier) {
        case EnemieTiers::one: return {60, 109, 0.6f, 1.0f};
        case EnemieTiers::two: return {70, 114, 0.7f, 1.1f};
        case EnemieTiers::three: return {80, 119, 0.8f, 1.2f};
        case EnemieTiers::four: return {90, 124, 0.9f, 1.3f};
        case EnemieTiers::boss: return {110, 149, 1.25f, 1.5f};
    }
    return {60, 109, 0.6f, 1.0f};
}

// The hit points a percent of the board's damage gives: truncate(D / 100 x percent).
int HpOf(int boardDamage, int percent) {
    const float hp = static_cast<float>(boardDamage) / 100.0f * static_cast<float>(percent);
    // A boss's percent is above 100: with the attacks of an edited save the figure passes the
    // int range, where the conversion would be undefined (and came out as a negative hp).
    if (hp >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(hp);
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void GameplayControl::ReseedFromLevelAndRound() {
    // The decimal text of the level followed by that of the round: level 12, round 3 -> 123.
    const std::string digits = std::to_string(GameManager::currentLevel) + std::to_string(round);
    const long long seed = std::stoll(digits);
    engine().random().InitState(static_cast<int32_t>(seed));
}

int GameplayControl::DrawTierPercent(EnemieTiers tier) {
    const TierRanges r = RangesOf(tier);
    return engine().random().Int(r.percentMin, r.percentMax);
}

int GameplayControl::CurrentBoardTotalDamage() {
    const CardAtkData& t = GameManager::cardAtkData;
    // In 64 bits and held to int32: the attacks come from an editable save.
    const int64_t s = int64_t{t.WARRIOR1.attack} + t.WARRIOR2.attack + t.WARRIOR3.attack + t.ARCHER1.attack +
                      t.ARCHER2.attack + t.ARCHER3.attack + t.MAGE1.attack + t.MAGE2.attack + t.MAGE3.attack;
    return ClampToInt32(s + (s / 9) * 2 + t.ALLATTACK.attack);
}

void GameplayControl::CreateEnemy() {
    // 1.
    RemoveEnemyIcon();
    // 2.
    ReseedFromLevelAndRound();
    // 3.
    if (!levelData || round >= static_cast<int>(levelData->enemies.size())) return;
    const EnemyData& entry = levelData->enemies[static_cast<size_t>(round)];

    // 4. figures, in draw order: percent, factor, turn count
    const int D = CurrentBoardTotalDamage();
    const int H = GameManager::cardAtkData.HP.attack;
    const int P = GameManager::gameSaveData.playerHP;
    Random& random = engine().random();
    const TierRanges ranges = RangesOf(entry.enemieTiers);
    const int percent = random.Int(ranges.percentMin, ranges.percentMax);
    const float factor = random.Real(ranges.factorMin, ranges.factorMax);
    if (entry.enemieTiers == EnemieTiers::boss) {
        if (Button* b = killBtn.get()) b->interactable = false;
    }
    const int turns = random.Int(2, 3);
    int attack = RoundHalfEven(static_cast<float>(int64_t{H / 2} + P) / 100.0f * 10.0f * factor);
    if (attack == 0) attack = 1;

    // 5.
    monster = std::make_shared<MonsterModule>();
    if (GameManager::currentLevel == 1) {
        monster->atk = 0;
        monster->hp = 15;
        monster->turn = 99;
    } else {
        monster->atk = attack;
        monster->hp = HpOf(D, percent);
        monster->turn = turns;
    }

    // 6.
    SetMonsterHp(monster->hp);
    if (Slider* s = monsterHPSlider.get()) {
        s->SetMaxValue(static_cast<float>(monster->hp));
        s->SetValue(static_cast<float>(monster->hp));
    }

    // 7. the monster's object, where monsters appear
    GameObject* obj = engine().Instantiate(entry.enemyTemplate, monsterPos.get());
    if (obj) {
        obj->transform.localPosition = {0.0f, 0.0f, 0.0f};
        obj->transform.localRotation = 0.0f;
        monster->characterControl = obj->GetComponent<Character>();
        if (!monster->characterControl) Log::Err("Monster template {} has no Character", entry.enemyTemplate.name);
    } else {
        Log::Err("Monster template {} is missing", entry.enemyTemplate.name);
    }

    // 8. the boss
    if (entry.enemieTiers == EnemieTiers::boss) {
        if (obj) obj->transform.localScale = {0.4f, 0.4f, 0.4f};
        Show(bossBattleGO, true);
        Invoke("BossBattleOff", 2.5f, [this] { BossBattleOff(); });
    }

    // 9.
    SetTurnCount(monster->turn);

    // 10. the back link
    if (Character* c = monster->characterControl.get()) c->monster = monster;

    // 11. the icon naming the special
    switch (entry.special) {
        case Specials::Swap: Show(enemySwapIcon, true); break;
        case Specials::Ice: Show(enemyIceIcon, true); break;
        case Specials::Mud: Show(enemyRemoveIcon, true); break;
        case Specials::Poison: Show(enemyPoisonIcon, true); break;
        case Specials::Bleeding: Show(enemyBleedIcon, true); break;
        case Specials::Wither: Show(enemyWitherIcon, true); break;
        case Specials::None: break;
    }
}

void GameplayControl::BossBattleOff() { Show(bossBattleGO, false); }

int GameplayControl::GameTimerTotal() {
    ReseedFromLevelAndRound();
    if (!levelData || round >= static_cast<int>(levelData->enemies.size())) return 0;
    const EnemieTiers tier = levelData->enemies[static_cast<size_t>(round)].enemieTiers;
    // In 64 bits: each monster's hit points may already be at the int limit (an edited save).
    int64_t sum = 0;
    for (size_t i = 0; i < levelData->enemies.size(); ++i)
        sum += HpOf(CurrentBoardTotalDamage(), DrawTierPercent(tier));
    float seconds = static_cast<float>(sum) * 10.0f * 0.5f;
    if (levelData->bossLevel) seconds += 60.0f;
    return RoundHalfEven(seconds);
}

int GameplayControl::GameMovesTotal() {
    ReseedFromLevelAndRound();
    if (!levelData || round >= static_cast<int>(levelData->enemies.size())) return 0;
    const EnemieTiers tier = levelData->enemies[static_cast<size_t>(round)].enemieTiers;
    int64_t sum = 0;
    for (size_t i = 0; i < levelData->enemies.size(); ++i)
        sum += HpOf(CurrentBoardTotalDamage(), DrawTierPercent(tier));
    float moves = 5.0f + 0.85f * static_cast<float>(sum);
    if (levelData->bossLevel) moves += 10.0f;
    return RoundHalfEven(moves);
}

Routine GameplayControl::GameTimerLevel(int time) {
    int timer = time == 0 ? GameTimerTotal() : time;
    while (true) {
        // Minutes of a time span (whole hours are not shown) and two-digit seconds.
        const int shown = timer < 0 ? 0 : timer;
        timeLeft_ = shown;
        if (Text* t = gameModeUICounterText.get()) t->text = fmt::format("{}\n{:02d}", (shown / 60) % 60, shown % 60);
        if (timer <= 0) {
            if (timer == 0) GameOver(LossCause::Time);
            co_return;
        }
        co_await WaitSeconds(1.0f);
        timer -= 1;
    }
}

void GameplayControl::StopLevelTimer() {
    if (levelTimer_.Running()) StopCoroutine(levelTimer_);
    levelTimer_.Reset();
}

void GameplayControl::StartLevelTimer(int time) {
    StopLevelTimer();
    levelTimer_ = StartCoroutine(GameTimerLevel(time), "GameTimerLevel");
}

}  // namespace lumora
