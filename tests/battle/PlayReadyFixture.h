#pragma once
// The real play scene ready for a turn: tutorials counted as seen, play open and the dealt
// cards turned down. Shared by the specials, status and power-up tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/core/Random.h"
#include "platform/io/Settings.h"
#include "support/PlaySceneFixture.h"
#include "support/TutorialKeys.h"

namespace lumora::test {

// The first seed from `from` on whose fresh generator `pred` holds: a test sets the shared
// generator to it to steer a draw.
inline int32_t SeedWhere(const std::function<bool(Random&)>& pred, int32_t from = 1) {
    for (int32_t s = from;; ++s) {
        Random r(s);
        if (pred(r)) return s;
    }
}

class PlayReadyFixture : public PlaySceneFixture {
protected:
    void MarkTutorialsSeen() {
        for (const char* key : kTutorialKeys) engine().settings()->SetInt(key, 1);
    }

    // Level start without tutorials.
    void Load(int level) {
        MarkTutorialsSeen();
        LoadLevel(level);
    }

    // Play open and every dealt card face down and still, so cards can be tapped.
    void StartBoard(int level = 2) {
        MarkTutorialsSeen();
        ASSERT_TRUE(StartLevel(level));
        ASSERT_TRUE(app().RunUntil([this] { return AllDownAndStill(); }, 3.0));
        ASSERT_EQ(GameManager::gameState, GameState::PLAYING);
        ASSERT_TRUE(gc().monster && gc().monster->characterControl);
    }

    // A miss turned by taps: a shield card, one frame, then a hit-point card (two kinds never
    // pair). The two cards are handed back to a test that watches them.
    void TapMiss(Card** first = nullptr, Card** second = nullptr) {
        Card* a = FindCard(CardType::SHIELD);
        Card* b = FindCard(CardType::HP);
        ASSERT_TRUE(a && b);
        ASSERT_TRUE(Tap(a->gameObject()));
        RunFrames(1);
        ASSERT_TRUE(Tap(b->gameObject()));
        if (first) *first = a;
        if (second) *second = b;
    }

    bool AllDownAndStill() {
        if (gc().listCardActive.size() != 25) return false;
        for (const auto& c : gc().listCardActive)
            if (!c || c->faceType() != CardFaceType::FACE_DOWN || c->IsAnimating()) return false;
        return true;
    }

    // The main record as its save file holds it now (the record in memory is kept).
    GameSaveData Saved() {
        const GameSaveData inMemory = GameManager::gameSaveData;
        GameManager::LoadGameData();
        GameSaveData saved = GameManager::gameSaveData;
        GameManager::gameSaveData = inMemory;
        return saved;
    }
};

}  // namespace lumora::test
