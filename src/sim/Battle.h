#pragma once
#include <memory>

#include "platform/core/Digest.h"
#include "platform/headless/HeadlessApp.h"
#include "sim/BattleObserver.h"
#include "sim/BattleReport.h"
#include "sim/BattleRunner.h"
#include "sim/BoardView.h"
#include "sim/InvariantChecker.h"
#include "sim/Strategy.h"

namespace lumora {
class GameObject;
class GameplayControl;
class LocalAdService;
}

namespace lumora::sim {

// A battle in progress: the engine, the strategy and the bookkeeping around them.
class Battle {
public:
    explicit Battle(const BattleSetup& setup) : setup_(setup), observer_(report_) {
        report_.level = setup.level;
        report_.seed = setup.seed;
        report_.strategy = setup.strategy;
    }

    BattleReport Run();

private:
    // One frame, by a tap at the object's centre or by waiting; then the checks.
    void Step(GameObject* tapTarget = nullptr);
    // The board as the screen shows it now. Looked at afresh only after a frame that was not
    // quiet: a quiet frame moves nothing a strategy sees but the narrowing of turning cards,
    // which is read again.
    const BoardView& View(const GameplayControl& gc);
    void AfterQuietFrame();
    bool Finished(GameplayControl& gc);
    // After a win or a loss: 3.5 s more of frames, checked, with no taps.
    void WatchTheResultStand();
    static constexpr int kSettleFrames = 210;
    // The lose popup offers a continue: take it by the battle's policy; true when play goes on.
    bool TryContinue(GameplayControl& gc);
    bool WatchVideoContinue(GameplayControl& gc);
    LocalAdService* Ads() const;

    const BattleSetup& setup_;
    BattleReport report_;
    BattleObserver observer_;
    InvariantChecker invariants_;
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<Strategy> strategy_;
    CardNumbers numbers_;
    BoardView view_;
    bool viewStale_ = true;
    // The strategy has seen the current view with no card turning and chose to wait: until the
    // view changes, it would see the same and wait again (skipping runs only).
    bool settled_ = false;
    long frame_ = 0;
    bool continueTried_ = false;
    Digest stateDigest_;
};

}  // namespace lumora::sim
