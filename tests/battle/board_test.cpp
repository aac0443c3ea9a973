// The card board in the real play scene: the deal, the tutorials and intro it opens, the mode
// panel of the first deal, the reset deal, the card's first showing, value, flip and swap
// animation, and the shuffle.
#include <gtest/gtest.h>

#include <map>

#include "battle/RowLayout.h"
#include "battle/ShuffleList.h"
#include "platform/core/Format.h"
#include "battle/BoardFixture.h"
#include "battle/CardTypeName.h"

namespace lumora::test {
namespace {

class BoardTest : public BoardFixture {
protected:
    void CloseTutorial(const Ref<GameObject>& panel) {
        ASSERT_TRUE(panel);
        GameObject* close = panel->Find("CloseButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Button>()->Click();
    }
};

TEST_F(BoardTest, DealPutsTwentyFiveCardsFivePerRowInShuffledDealListOrder) {
    MarkTutorialsSeen();
    LoadLevel(3);
    // The deal reseeds from the clock of the frame it started in and shuffles the deal list as
    // the definitions holder built it.
    const int32_t seed = ClockSeed(app().clock());
    std::vector<CardType> expected = GameDefine().listCardTypeCreate;
    Random replay(seed);
    ShuffleList::Shuffle(expected, replay);
    ASSERT_NE(expected, GameDefine().listCardTypeCreate) << "the seed should move at least one kind";

    RunFrames(2);
    const auto& cards = gc().listCardActive;
    ASSERT_EQ(cards.size(), 25u);
    EXPECT_EQ(GameDefine::instance->listCardTypeCreate, expected);
    const Ref<GameObject> rows[] = {gc().row0, gc().row1, gc().row2, gc().row3, gc().row4};
    std::map<CardType, int> kinds;
    for (size_t k = 0; k < cards.size(); ++k) {
        SCOPED_TRACE(k);
        const Card* card = cards[k].get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject()->name, "Card_" + std::to_string(k + 1));
        EXPECT_EQ(card->gameObject()->parent(), rows[k / 5].get());
        EXPECT_EQ(card->type(), expected[k]);
        ASSERT_TRUE(card->cardModule());
        EXPECT_EQ(card->cardModule()->type, expected[k]);
        ++kinds[card->type()];
    }
    for (const auto& row : rows) EXPECT_EQ(row->children().size(), 5u);
    EXPECT_EQ(kinds.size(), 13u);
    for (const auto& [kind, count] : kinds) EXPECT_EQ(count, kind == CardType::X2 ? 1 : 2) << static_cast<int>(kind);

    // The rows lay their cards out left to right, one card width and a gap apart, on the
    // board's lower part of the canvas.
    RunFrames(1);
    for (int r = 0; r < 5; ++r) {
        float lastX = -1e9f;
        for (int c = 0; c < 5; ++c) {
            const Rect rect = cards[static_cast<size_t>(r * 5 + c)]->gameObject()->WorldRect();
            EXPECT_GT(rect.x, lastX);
            lastX = rect.x + rect.w;
            EXPECT_GE(rect.x, -540.0f);
            EXPECT_LE(rect.x + rect.w, 540.0f);
            EXPECT_LT(rect.y + rect.h, 0.0f) << "the board stays under the power-up row";
            EXPECT_GE(rect.y, -960.0f);
        }
    }
}

TEST_F(BoardTest, ShuffleGivesTheGoldenOrderForAFixedSeed) {
    // Fisher-Yates from the end, each place drawn from 0 to its own index inclusive, on the
    // engine's generator: these orders are what every build deals for these seeds (the deal test
    // replays the shuffle, so this pins the shuffle itself).
    const struct {
        int32_t seed;
        std::vector<int> order;
    } cases[] = {
        {77, {7, 18, 0, 8, 21, 12, 10, 16, 4, 15, 13, 6, 23, 1, 2, 3, 14, 22, 20, 11, 5, 17, 9, 24, 19}},
        {20261224, {15, 10, 6, 5, 7, 24, 18, 11, 14, 19, 9, 2, 1, 8, 20, 23, 13, 22, 21, 0, 4, 16, 3, 17, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        std::vector<int> list;
        for (int i = 0; i < 25; ++i) list.push_back(i);
        Random random(c.seed);
        ShuffleList::Shuffle(list, random);
        EXPECT_EQ(list, c.order);
    }
}

TEST_F(BoardTest, ShuffleOfFewerThanTwoEntriesDrawsNothing) {
    for (size_t n : {0u, 1u, 2u, 25u}) {
        SCOPED_TRACE(n);
        std::vector<int> list;
        for (size_t i = 0; i < n; ++i) list.push_back(static_cast<int>(i));
        Random shuffled(77), untouched(77);
        ShuffleList::Shuffle(list, shuffled);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(sorted[i], static_cast<int>(i));
        if (n < 2) {
            EXPECT_EQ(shuffled.NextU32(), untouched.NextU32()) << "a short list must not use up a draw";
        } else {
            EXPECT_NE(shuffled.NextU32(), untouched.NextU32());
        }
    }
}

TEST_F(BoardTest, TutorialsOpenOncePerInstallationAndStopGameTimeUntilClosed) {
    LoadLevel(3);
    ASSERT_GE(gc().levelData->enemies.size(), 2u);
    for (auto& enemy : gc().levelData->enemies) enemy.special = Specials::None;
    gc().levelData->enemies[0].special = Specials::Swap;
    gc().levelData->enemies[1].special = Specials::Ice;
    RunFrames(1);
    EXPECT_EQ(log().Count("Throw Up Ice Tutorial"), 1);
    EXPECT_EQ(log().Count("Throw Up Swap Tutorial"), 1);
    EXPECT_TRUE(Shown(gc().iceTut));
    EXPECT_TRUE(Shown(gc().swapTut));
    EXPECT_FALSE(Shown(gc().mudTut));
    EXPECT_FALSE(Shown(gc().introGO));
    EXPECT_EQ(engine().settings()->GetInt("IceTutorial"), 1);
    EXPECT_EQ(engine().settings()->GetInt("SwapTutorial"), 1);
    EXPECT_EQ(engine().settings()->GetInt("MudTutorial"), 0);
    EXPECT_EQ(engine().time().timeScale, 0.0f);

    // Game time stands: no card has had its first showing, though play opens in real time.
    const double gameTime = engine().time().time;
    RunSeconds(4.0);
    EXPECT_EQ(engine().time().time, gameTime);
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    for (const auto& c : gc().listCardActive) EXPECT_FALSE(Shown(c->activeCard));

    // Closing one of the two panels leaves game time stopped under the other.
    CloseTutorial(gc().iceTut);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    RunSeconds(1.0);
    EXPECT_EQ(engine().time().time, gameTime) << "game time runs under a tutorial still open";
    CloseTutorial(gc().swapTut);
    EXPECT_FALSE(Shown(gc().iceTut));
    EXPECT_FALSE(Shown(gc().swapTut));
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    RunSeconds(1.2);
    EXPECT_GT(engine().time().time, gameTime + 1.0);
    EXPECT_TRUE(Shown(gc().listCardActive.front()->activeCard)) << "the first showing runs once time runs";

    // A later deal of the same installation (the level again, or a new board) logs but opens
    // nothing.
    gc().ResetBoard();
    RunFrames(2);
    EXPECT_EQ(log().Count("Throw Up Ice Tutorial"), 2);
    EXPECT_FALSE(Shown(gc().iceTut));
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    LoadLevel(3);
    for (auto& enemy : gc().levelData->enemies) enemy.special = Specials::Swap;
    RunFrames(1);
    EXPECT_EQ(log().Count("Throw Up Swap Tutorial"), 2 + static_cast<int>(gc().levelData->enemies.size()));
    EXPECT_FALSE(Shown(gc().iceTut));
    EXPECT_FALSE(Shown(gc().swapTut));
    EXPECT_EQ(engine().time().timeScale, 1.0f);
}

// A new installation's first level with one monster of every special opens all seven panels at
// once. Whichever of them is closed last, game time (and the level's clock) stands until then.
TEST_F(BoardTest, EveryOpenPanelHoldsGameTimeUntilTheLastOneCloses) {
    LevelData record = Record(1, GameMode::Timed, {EnemieTiers::one, EnemieTiers::one, EnemieTiers::one,
                                                  EnemieTiers::one, EnemieTiers::one, EnemieTiers::one});
    const Specials specials[] = {Specials::Swap,   Specials::Ice,      Specials::Mud,
                                 Specials::Poison, Specials::Bleeding, Specials::Wither};
    for (size_t i = 0; i < record.enemies.size(); ++i) record.enemies[i].special = specials[i];
    const std::pair<const char*, Ref<GameObject> GameplayControl::*> panels[] = {
        {"swap", &GameplayControl::swapTut},     {"ice", &GameplayControl::iceTut},
        {"mud", &GameplayControl::mudTut},       {"poison", &GameplayControl::poisonTut},
        {"bleeding", &GameplayControl::bleedTut}, {"wither", &GameplayControl::witherTut},
        {"intro", &GameplayControl::introGO},
    };
    for (const auto& [lastName, last] : panels) {
        SCOPED_TRACE(std::string("closed last: ") + lastName);
        for (const char* key : kTutorialKeys) engine().settings()->SetInt(key, 0);
        LoadLevel(record);
        RunFrames(1);
        for (const auto& [name, panel] : panels) EXPECT_TRUE(Shown(gc().*panel)) << name;
        EXPECT_EQ(engine().time().timeScale, 0.0f);
        // Play opens in real time; the clock it starts must not count under the panels.
        RunSeconds(4.0);
        const double gameTime = engine().time().time;
        const int clock = gc().timeLeft();
        EXPECT_EQ(clock, gc().GameTimerTotal());
        for (const auto& [name, panel] : panels) {
            if (panel == last) continue;
            CloseTutorial(gc().*panel);
            EXPECT_FALSE(Shown(gc().*panel)) << name;
            EXPECT_EQ(engine().time().timeScale, 0.0f) << "after closing " << name;
        }
        RunSeconds(2.0);
        EXPECT_EQ(engine().time().time, gameTime);
        EXPECT_EQ(gc().timeLeft(), clock) << "the level's clock ran under an open panel";
        CloseTutorial(gc().*last);
        EXPECT_EQ(engine().time().timeScale, 1.0f);
        RunSeconds(1.5);
        EXPECT_EQ(gc().timeLeft(), clock - 1) << "the clock runs once the last panel is closed";
    }
}

TEST_F(BoardTest, IntroOpensOnlyOnLevelOneAndOnlyOnce) {
    for (const char* key : kTutorialKeys)
        if (std::string(key) != "Tutorial") engine().settings()->SetInt(key, 1);
    const struct {
        int level;
        bool intro;
    } steps[] = {{3, false}, {1, true}, {1, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        LoadLevel(s.level);
        RunFrames(1);
        EXPECT_EQ(Shown(gc().introGO), s.intro);
        EXPECT_EQ(engine().time().timeScale, s.intro ? 0.0f : 1.0f);
        EXPECT_EQ(engine().settings()->GetInt("Tutorial"), s.level == 1 ? 1 : 0);
        if (s.intro) CloseTutorial(gc().introGO);
        EXPECT_EQ(engine().time().timeScale, 1.0f);
    }
}

TEST_F(BoardTest, FirstDealShowsTheModePanelAndOpensPlayThreeRealSecondsLater) {
    for (GameMode mode : {GameMode::None, GameMode::Timed, GameMode::Turns}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MarkTutorialsSeen();
        LoadLevelAs(3, mode);
        RunFrames(1);
        switch (mode) {
            case GameMode::None:
                EXPECT_FALSE(Shown(gc().gameModeUI));
                EXPECT_EQ(TextOf(gc().gameModeUITypeText), "");
                break;
            case GameMode::Timed:
                EXPECT_TRUE(Shown(gc().gameModeUI));
                EXPECT_EQ(TextOf(gc().gameModeUITypeText), "Time\nLeft");
                EXPECT_EQ(TextOf(gc().gameModeUICounterText), TimerText(gc().GameTimerTotal()));
                break;
            case GameMode::Turns:
                EXPECT_TRUE(Shown(gc().gameModeUI));
                EXPECT_EQ(TextOf(gc().gameModeUITypeText), "Turns\nLeft");
                EXPECT_EQ(TextOf(gc().gameModeUICounterText), TwoDigits(gc().GameMovesTotal()));
                break;
        }
        // Play opens 3 s of real time after the deal, even with game time stopped.
        engine().time().timeScale = 0.0f;
        RunSeconds(2.9);
        EXPECT_EQ(GameManager::gameState, GameState::SELECT_LEVEL);
        EXPECT_FALSE(gc().levelTimer().Running());
        RunSeconds(0.2);
        EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
        EXPECT_EQ(gc().levelTimer().Running(), mode == GameMode::Timed);
        if (mode == GameMode::Turns) {
            EXPECT_EQ(gc().turnsLeft, gc().GameMovesTotal());
        }
        engine().time().timeScale = 1.0f;
    }
}

TEST_F(BoardTest, ResetDealLeavesStateTurnsTimerAndModePanelAlone) {
    for (GameMode mode : {GameMode::Timed, GameMode::Turns}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ReadyToPlay(mode);
        std::vector<Card*> oldCards;
        for (const auto& c : gc().listCardActive) oldCards.push_back(c.get());
        const std::vector<float> xs = [&] {
            std::vector<float> v;
            for (Card* c : oldCards) v.push_back(c->transform().localPosition.x);
            return v;
        }();
        GameManager::gameState = GameState::ATTACKING;
        gc().turnsLeft = 7;
        const auto timerTask = gc().levelTimer().Lock();
        const std::string counter = TextOf(gc().gameModeUICounterText);

        // The board empties as matches take its cards, then a new one is dealt.
        LeaveOnly({});
        gc().ResetBoard();
        EXPECT_EQ(log().Count("ResetBoard"), 1);
        RunSeconds(5.0);
        EXPECT_EQ(GameManager::gameState, GameState::ATTACKING);
        EXPECT_EQ(gc().turnsLeft, 7);
        EXPECT_EQ(gc().levelTimer().Lock(), timerTask);
        EXPECT_EQ(gc().levelTimer().Running(), mode == GameMode::Timed);
        EXPECT_TRUE(Shown(gc().gameModeUI));
        if (mode == GameMode::Turns) {
            EXPECT_EQ(TextOf(gc().gameModeUICounterText), counter);
        }

        // Old cards hidden in their rows; the new ones named afresh and in the old places.
        for (Card* c : oldCards) EXPECT_FALSE(c->gameObject()->activeSelf());
        ASSERT_EQ(gc().listCardActive.size(), 25u);
        for (size_t k = 0; k < 25; ++k) {
            Card* c = gc().listCardActive[k].get();
            EXPECT_EQ(c->gameObject()->name, "Card_" + std::to_string(k + 1));
            EXPECT_EQ(c->transform().localPosition.x, xs[k]);
            EXPECT_EQ(c->faceType(), CardFaceType::FACE_DOWN) << "shown and turned down again";
        }
        EXPECT_TRUE(gc().listCardInactive.empty());
        log().Clear();
    }
}

TEST_F(BoardTest, CardValueIsZeroInItsFirstSecondAndTheWildCardKeepsZero) {
    MarkTutorialsSeen();
    LoadLevel(3);
    GameManager::cardAtkData.WARRIOR1.attack = 9;  // an upgrade bought before the first showing
    RunFrames(2);
    ASSERT_EQ(gc().listCardActive.size(), 25u);
    RunSeconds(0.9);
    for (const auto& c : gc().listCardActive) EXPECT_EQ(c->cardValue, 0);
    RunSeconds(0.2);
    for (const auto& c : gc().listCardActive) {
        SCOPED_TRACE(static_cast<int>(c->type()));
        int expected = 0;
        if (const CardData* entry = GameManager::cardAtkData.Find(CardTypeName(c->type()))) expected = entry->attack;
        EXPECT_EQ(c->cardValue, expected);
        if (c->type() == CardType::WARRIOR1) {
            EXPECT_EQ(c->cardValue, 9);
        }
        if (c->type() == CardType::X2) {
            EXPECT_EQ(c->cardValue, 0);
        }
        if (c->type() == CardType::ALLATTACK) {
            EXPECT_EQ(c->cardValue, 6);
        }
    }
    // The table is read once, at the first showing: a later upgrade reaches later cards only.
    GameManager::cardAtkData.WARRIOR1.attack = 12;
    RunSeconds(5.0);
    for (Card* c : CardsOf(CardType::WARRIOR1)) EXPECT_EQ(c->cardValue, 9);
    for (Card* c : CardsOf(CardType::X2)) EXPECT_EQ(c->cardValue, 0);

    // A kind without a definition (never dealt) plays by its type, with no picture.
    Card* odd = gc().listCardActive.front().get();
    const int value = odd->cardValue;
    odd->SetType(CardType::RED);
    ASSERT_TRUE(odd->cardModule());
    EXPECT_EQ(odd->cardModule()->type, CardType::RED);
    EXPECT_TRUE(odd->cardModule()->sprite.Empty());
    odd->GetCardValue("RED");
    EXPECT_EQ(odd->cardValue, value);
}

TEST_F(BoardTest, CardShowsItsFaceFromSecondOneToFourThenTurnsDown) {
    MarkTutorialsSeen();
    LoadLevel(3);
    RunFrames(2);
    Card* card = gc().listCardActive.front().get();
    EXPECT_EQ(card->faceType(), CardFaceType::FACE_UP) << "created face up, so it cannot be tapped";
    EXPECT_TRUE(Shown(card->notActiveCard)) << "with the template's look: its back";
    EXPECT_FALSE(Shown(card->activeCard));
    RunSeconds(1.3);
    EXPECT_TRUE(Shown(card->activeCard));
    EXPECT_FALSE(Shown(card->notActiveCard));
    EXPECT_EQ(card->currentIcon->sprite, GameDefine::instance->GetCardModuleByType(card->type())->sprite);
    EXPECT_EQ(card->currentIcon2->sprite, card->currentIcon->sprite);
    EXPECT_EQ(card->currentIcon->sprite.sheet, std::string("Cards/") + CardTypeName(card->type()));
    RunSeconds(2.5);
    EXPECT_TRUE(Shown(card->activeCard)) << "still up just before second 4";
    RunSeconds(0.6);
    EXPECT_EQ(card->faceType(), CardFaceType::FACE_DOWN);
    EXPECT_FALSE(Shown(card->activeCard));
    EXPECT_TRUE(Shown(card->notActiveCard));
}

TEST_F(BoardTest, FlipPlaysTwoRealTimeHalvesAndRepicturesAtTheMidpoint) {
    ReadyToPlay();
    Card* card = gc().listCardActive[7].get();
    engine().time().timeScale = 0.0f;  // a popup is open: flips still play
    card->SetFaceType(CardFaceType::FACE_UP);
    EXPECT_EQ(card->faceType(), CardFaceType::FACE_UP) << "stored at once";
    RunFrames(3);  // 0.05 s
    EXPECT_LT(card->transform().localScale.x, 1.0f);
    EXPECT_GT(card->transform().localScale.x, 0.01f);
    EXPECT_TRUE(Shown(card->notActiveCard)) << "not re-pictured before the midpoint";
    RunFrames(3);  // 0.1 s: first half done
    EXPECT_TRUE(Shown(card->activeCard));
    EXPECT_FALSE(Shown(card->notActiveCard));
    EXPECT_LT(card->transform().localScale.x, 0.5f);
    RunFrames(6);  // 0.2 s: second half done
    EXPECT_FLOAT_EQ(card->transform().localScale.x, 1.0f);
    EXPECT_FALSE(card->IsAnimating());

    // The same value again plays the flip again.
    card->SetFaceType(CardFaceType::FACE_UP);
    RunFrames(3);
    EXPECT_LT(card->transform().localScale.x, 1.0f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(card->transform().localScale.x, 1.0f);
    EXPECT_TRUE(Shown(card->activeCard));
}

TEST_F(BoardTest, SwapEffectShowsTheIconWhileTheCardNarrowsAndWidensInRealTime) {
    ReadyToPlay();
    Card* card = gc().listCardActive[12].get();
    engine().time().timeScale = 0.0f;
    card->ChangePosEffect();
    GameObject* icon = engine().Find("ChangeIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform.localRotation, -45.0f);
    EXPECT_NEAR(icon->WorldPosition().x, card->gameObject()->WorldPosition().x, 0.01f);
    EXPECT_NEAR(icon->WorldPosition().y, card->gameObject()->WorldPosition().y, 0.01f);
    RunSeconds(0.5);
    EXPECT_LT(card->transform().localScale.x, 0.1f);
    EXPECT_NE(engine().Find("ChangeIcon"), nullptr);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(card->transform().localScale.x, 1.0f);
    RunFrames(1);
    EXPECT_EQ(engine().Find("ChangeIcon"), nullptr) << "the icon goes when the card is back";
}

TEST_F(BoardTest, RowLayoutSkipsHiddenChildren) {
    ReadyToPlay();
    GameObject* row = gc().row2.get();
    ASSERT_NE(row->GetComponent<RowLayout>(), nullptr);
    const float x3 = row->children()[3]->transform.localPosition.x;
    const float x1 = row->children()[1]->transform.localPosition.x;
    row->children()[0]->SetActive(false);
    row->children()[2]->SetActive(false);
    RunFrames(1);
    // Three cards left, centred: the hidden ones take no place.
    EXPECT_NEAR(row->children()[1]->transform.localPosition.x, x1, 0.01f);
    EXPECT_NEAR(row->children()[3]->transform.localPosition.x, 0.0f, 0.01f);
    EXPECT_NEAR(row->children()[4]->transform.localPosition.x, x3, 0.01f);
}

// A row whose cards all stand in their places sits out quiet frames; any change that moves a
// place or a card away from it has the row lay out again, and then sit out again.
TEST_F(BoardTest, ARowInPlaceSitsOutQuietFramesUntilAChildLeavesItsPlace) {
    struct Case {
        const char* name;
        void (*change)(GameObject& row);
    };
    for (const Case c : {Case{"card moved across", [](GameObject& row) { row.children()[1]->transform.localPosition.x += 3.0f; }},
                         Case{"card moved up", [](GameObject& row) { row.children()[4]->transform.localPosition.y = 2.0f; }},
                         Case{"card hidden", [](GameObject& row) { row.children()[0]->SetActive(false); }},
                         Case{"card widened", [](GameObject& row) { row.children()[2]->transform.size.x += 10.0f; }},
                         Case{"spacing changed", [](GameObject& row) { row.GetComponent<RowLayout>()->spacing += 1.0f; }}}) {
        SCOPED_TRACE(c.name);
        ReadyToPlay();
        RunFrames(1);
        GameObject* row = gc().row3.get();
        const RowLayout* layout = row->GetComponent<RowLayout>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->QuietFrameWork(), Component::FrameWork::IdleUntilEvent);
        c.change(*row);
        EXPECT_EQ(layout->QuietFrameWork(), Component::FrameWork::Animates);
        RunFrames(1);
        EXPECT_EQ(layout->QuietFrameWork(), Component::FrameWork::IdleUntilEvent);
    }
}

}  // namespace
}  // namespace lumora::test
