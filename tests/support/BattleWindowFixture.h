#pragma once
// The play scene in the real window (GameWindowFixture): a level opened as its popup's play
// button opens it, the first-time tutorials and lesson lines marked seen, and the look of the
// board while the deal is shown.
#include <gtest/gtest.h>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/io/Settings.h"
#include "scenes/Scenes.h"
#include "support/GameWindowFixture.h"
#include "support/TutorialKeys.h"

namespace lumora::test {

class BattleWindowFixture : public GameWindowFixture {
protected:
    // The live controller of the play scene (fails the test when there is none).
    GameplayControl& gc() {
        GameplayControl* c = GameplayControl::instance.get();
        if (!c) ADD_FAILURE() << "no GameplayControl";
        return *c;
    }

    // Every tutorial panel and lesson line counts as already seen on this installation.
    void SeeEveryLesson() {
        for (const char* key : kTutorialKeys) engine().settings()->SetInt(key, 1);
        for (const char* key : kLessonKeys) engine().settings()->SetInt(key, 1);
    }

    // Loads the play scene for `level` as level select leaves it (stage: LevelManager's, as set);
    // no frame has run yet.
    void OpenLevel(int level) {
        GameManager::currentLevel = level;
        GameManager::gameState = GameState::SELECT_LEVEL;
        engine().LoadSceneNow(Scenes::kPlay);
    }

    // Every card in play is face down and still: the deal's showing is over.
    bool AllCardsDownAndStill() {
        for (const auto& c : gc().listCardActive)
            if (c && (c->faceType() != CardFaceType::FACE_DOWN || c->IsAnimating())) return false;
        return true;
    }
};

}  // namespace lumora::test
