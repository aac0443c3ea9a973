#pragma once
// The real play scene with helpers for the board and matching tests: tutorials marked seen,
// play opened and the first showing of the cards over, cards found by kind, board snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameDefine.h"
#include "platform/io/Settings.h"
#include "support/PlaySceneFixture.h"
#include "support/TutorialKeys.h"

namespace lumora::test {

class BoardFixture : public PlaySceneFixture {
protected:
    // Every tutorial and the intro count as shown on this installation.
    void MarkTutorialsSeen() {
        for (const char* key : kTutorialKeys) engine().settings()->SetInt(key, 1);
    }

    // The level's mode is set before the deal reads it, so the tests do not hang on which
    // shipped level has which mode.
    void LoadLevelAs(int level, GameMode mode) {
        LoadLevel(level);
        ASSERT_TRUE(gc().levelData);
        gc().levelData->gameMode = mode;
    }

    // Level loaded, play open and every card turned down after its first showing, with the
    // monster's counter high enough that no mismatch brings the monster's turn.
    void ReadyToPlay(GameMode mode = GameMode::None, int level = 3) {
        MarkTutorialsSeen();
        LoadLevelAs(level, mode);
        ASSERT_TRUE(app().RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 4.0));
        ASSERT_TRUE(app().RunUntil([this] { return AllDownAndStill(); }, 3.0));
        ASSERT_EQ(GameManager::gameState, GameState::PLAYING);
        gc().SetTurnCount(50);
    }

    bool AllDownAndStill() {
        if (gc().listCardActive.size() != 25) return false;
        for (const auto& c : gc().listCardActive)
            if (!c || c->faceType() != CardFaceType::FACE_DOWN || c->IsAnimating()) return false;
        return true;
    }

    std::vector<Card*> CardsOf(CardType type) {
        std::vector<Card*> out;
        for (const auto& ref : gc().listCardActive)
            if (Card* c = ref.get(); c && c->type() == type) out.push_back(c);
        return out;
    }

    // A playable card of another kind than `kind` and not the wild card.
    Card* OtherThan(CardType kind, const Card* besides = nullptr) {
        for (const auto& ref : gc().listCardActive)
            if (Card* c = ref.get(); c && c != besides && c->type() != kind && c->type() != CardType::X2) return c;
        return nullptr;
    }

    bool TapCard(Card* card) { return card && Tap(card->gameObject()); }

    bool InActive(const Card* card) const {
        const auto& l = GameplayControl::instance->listCardActive;
        return std::find(l.begin(), l.end(), Ref<Card>(const_cast<Card*>(card))) != l.end();
    }
    bool InInactive(const Card* card) const {
        const auto& l = GameplayControl::instance->listCardInactive;
        return std::find(l.begin(), l.end(), Ref<Card>(const_cast<Card*>(card))) != l.end();
    }
    int IceEntries(const Card* card) const {
        const auto& l = GameplayControl::instance->listIceCard;
        return static_cast<int>(std::count(l.begin(), l.end(), Ref<Card>(const_cast<Card*>(card))));
    }

    // Takes every playable card but `keep` out of play, as earlier matches would have.
    void LeaveOnly(const std::vector<Card*>& keep) {
        auto& active = gc().listCardActive;
        for (auto it = active.begin(); it != active.end();) {
            if (std::find(keep.begin(), keep.end(), it->get()) == keep.end()) {
                gc().listCardInactive.push_back(*it);
                it = active.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Freeze(Card* card, int level) {
        card->SetIceCardLevel(level);
        gc().listIceCard.push_back(card);
    }

    // What a tap may change: the turn state, every card's face and the lists.
    struct Snapshot {
        const Card* choosing;
        bool canFlip;
        GameState state;
        std::vector<CardFaceType> faces;
        size_t active, inactive;
        int pendingPairs;  // scheduled Match / NotMatch
        bool operator==(const Snapshot&) const = default;
    };
    int PendingPairs() {
        int n = 0;
        for (const auto& name : engine().scheduler().PendingInvokes()) n += (name == "Match" || name == "NotMatch");
        return n;
    }
    Snapshot Take() {
        Snapshot s{gc().choosingCard.get(), gc().canFlipCard, GameManager::gameState, {}, gc().listCardActive.size(),
                   gc().listCardInactive.size(), PendingPairs()};
        for (const auto& c : gc().listCardActive) s.faces.push_back(c->faceType());
        return s;
    }
};

}  // namespace lumora::test
