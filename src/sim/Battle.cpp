#include "sim/Battle.h"

#include <map>
#include <memory>
#include <string>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "economy/LocalAdService.h"
#include "frontend/LevelManager.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/io/Resources.h"
#include "scenes/Scenes.h"
#include "sim/BattleScreen.h"
#include "sim/CardUpgradeBuying.h"
#include "sim/LevelEntry.h"
#include "sim/SimSeed.h"
#include "sim/StateHash.h"
#include "sim/StrategyFactory.h"

namespace lumora::sim {

namespace {

// Frames between a tap the game ignored and the next try (0.1 s at 60 frames per second).
constexpr int kRetryFrames = 5;

// The assets of a root, read once per process: they hold no game state, so every battle's
// engine shares them (sprite manifests parsed and clips read once).
std::shared_ptr<Resources> SharedResources(const std::string& root) {
    static std::map<std::string, std::shared_ptr<Resources>> byRoot;
    if (root.empty()) return nullptr;
    std::shared_ptr<Resources>& r = byRoot[root];
    if (!r) r = std::make_shared<Resources>(root);
    return r;
}

}  // namespace

void Battle::Step(GameObject* tapTarget) {
    if (tapTarget) {
        const Rect r = tapTarget->WorldRect();
        const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        if (setup_.taps) setup_.taps->push_back({frame_, centre});
        ++report_.taps;
        app_->TapAt(centre);
    } else {
        app_->RunFrames(1);
    }
    ++frame_;
    if (setup_.stateDigest) {
        stateDigest_.Add(frame_);
        stateDigest_.Add(GameStateHash(app_->engine()));
    }
    if (app_->engine().lastFrameQuiet()) {
        AfterQuietFrame();
        return;
    }
    viewStale_ = true;
    settled_ = false;
    if (GameplayControl* gc = GameplayControl::instance.get()) {
        invariants_.Check(*gc, frame_);
        observer_.AfterFrame(*gc);
    }
    if (setup_.trace) setup_.trace->hashes.emplace_back(frame_, GameStateHash(app_->engine()));
}

void Battle::AfterQuietFrame() {
    // Nothing the checks and counters read has moved: the same rules hold or break as after the
    // frame before, and no count changes.
    invariants_.RepeatLast(frame_);
    if (viewStale_) return;
    if (!app_->engine().tweens().Empty() && view_.RefreshTurning()) settled_ = false;
    if (setup_.trace && setup_.trace->staleViewFrame < 0)
        if (const GameplayControl* gc = GameplayControl::instance.get()) {
            BoardView fresh;
            BoardView::CaptureInto(*gc, numbers_, fresh);
            if (!(fresh == view_)) setup_.trace->staleViewFrame = frame_;
        }
}

const BoardView& Battle::View(const GameplayControl& gc) {
    if (viewStale_) {
        BoardView::CaptureInto(gc, numbers_, view_);
        viewStale_ = false;
        settled_ = false;
    }
    return view_;
}

void Battle::WatchTheResultStand() {
    // A result can be undone or doubled by sequences still running when it shows (a hit landing
    // under the lose popup, a timer under the win popup): the frames after it are checked too.
    if (report_.outcome == "timeout") return;
    for (int i = 0; i < kSettleFrames && GameplayControl::instance; ++i) Step();
}

bool Battle::Finished(GameplayControl& gc) {
    if (GameManager::gameState == GameState::WIN && Shown(gc.winPopup)) {
        report_.outcome = "win";
        report_.stars = StarsShown(gc);
        return true;
    }
    if (!Shown(gc.losePopup)) {
        continueTried_ = false;
        return false;
    }
    if (!continueTried_ && Shown(gc.continueGO)) {
        continueTried_ = true;
        if (TryContinue(gc)) {
            ++report_.continues;
            return false;
        }
    }
    report_.outcome = LossCause(gc);
    return true;
}

BattleReport Battle::Run() {
    GameManager::ResetForTests(setup_.dataDir);
    HeadlessApp::Options options{setup_.dataDir, setup_.assetsRoot,
                                 setup_.startTicks ? *setup_.startTicks : StartTicksForSeed(setup_.seed),
                                 SharedResources(setup_.assetsRoot)};
    app_ = std::make_unique<HeadlessApp>(options);
    Engine& engine = app_->engine();
    engine.SetQuietFrames(setup_.skipQuietFrames ? Engine::QuietFrames::Skip : Engine::QuietFrames::Note);
    Scenes::RegisterAll(engine);
    if (setup_.continues == ContinuePolicy::Videos) InstallLocalAdService(engine);
    // What the first scene of a run does: load every record, new-game defaults where missing.
    GameManager::LoadAllRecords();

    const int stage = engine.resources() ? StageOfLevel(*engine.resources(), setup_.level) : -1;
    if (stage < 0) {
        report_.outcome = "timeout";
        report_.invariantViolations.push_back("no level record for level " + std::to_string(setup_.level));
        return report_;
    }
    if (setup_.spendCoins) BuyCardUpgrades(engine);
    if (setup_.beforeEntering) setup_.beforeEntering(engine);
    report_.hpFull = GameManager::gameSaveData.playerHP;
    EnterLevel(setup_.level);
    GameManager::currentLevel = setup_.level;
    LevelManager::currentStage = stage;
    GameManager::gameState = GameState::SELECT_LEVEL;  // as level select leaves it
    strategy_ = setup_.makeStrategy ? setup_.makeStrategy(StrategySeedFor(setup_.seed))
                                    : MakeStrategy(setup_.strategy, StrategySeedFor(setup_.seed), setup_.memory);

    engine.LoadSceneNow(Scenes::kPlay);
    if (setup_.afterSceneLoad) setup_.afterSceneLoad(engine);
    Step();

    const double realCap = setup_.gameSecondsCap * 2.0 + 60.0;
    while (true) {
        GameplayControl* gc = GameplayControl::instance.get();
        if (!gc) {
            report_.invariantViolations.push_back("the play scene has no battle controller");
            break;
        }
        if (Finished(*gc)) break;
        const Time& t = engine.time();
        if (t.time >= setup_.gameSecondsCap || t.realtimeSinceStartup >= realCap) {
            report_.outcome = "timeout";
            report_.timeoutBoard = DescribeBoard(*gc, BoardView::Capture(*gc, numbers_));
            break;
        }
        if (GameObject* panel = OpenTutorial(*gc)) {
            Step(panel->Find("CloseButton"));
            continue;
        }
        const BoardView& view = View(*gc);
        if (settled_) {
            Step();
            continue;
        }
        strategy_->Observe(view);
        if (view.anyTurning) {
            Step();
            continue;
        }
        const Action action = strategy_->Decide(view);
        if (action.kind == Action::Kind::Wait || !action.target) {
            settled_ = setup_.skipQuietFrames;
            Step();
            continue;
        }
        if (action.kind == Action::Kind::TapButton) {
            const SeenButton* pressed = nullptr;
            for (const SeenButton* b : {&view.reveal, &view.nextCard, &view.potion, &view.kill})
                if (b->object == action.target) pressed = b;
            const int before = pressed ? pressed->count : 0;
            Step(action.target);
            const BoardView& after = View(*gc);
            for (const SeenButton* b : {&after.reveal, &after.nextCard, &after.potion, &after.kill})
                if (b->object == action.target && b->count < before) ++report_.powerUpsUsed;
            continue;
        }
        const bool second = view.CountUpInPlay() == 1;
        Step(action.target);
        // The game took the tap when the card began to turn.
        const BoardView& after = View(*gc);
        bool taken = false;
        for (const SeenCard& c : after.cards)
            if (c.id == action.cardId && (c.turning || c.faceShown)) {
                strategy_->OnCardTaken(c.id, second);
                if (second) ++report_.turns;
                taken = true;
                break;
            }
        // A tap the game ignored (a hit still landing, a pair resolving): a player sees nothing
        // happen and tries again a moment later, not on every frame.
        if (!taken)
            for (int i = 0; i < kRetryFrames; ++i) Step();
    }
    if (const GameplayControl* gc = GameplayControl::instance.get()) {
        report_.hpLeft = gc->hp();
        report_.monstersBeaten = gc->round;
    }
    report_.gameSeconds = engine.time().time;
    report_.frames = frame_;
    report_.quietFrames = engine.quietFrameCount();
    report_.fullFrames = frame_ - (engine.quietFrames() == Engine::QuietFrames::Skip ? report_.quietFrames : 0);
    WatchTheResultStand();
    if (setup_.stateDigest) report_.stateDigest = stateDigest_.value();
    invariants_.CheckSavedRecords(frame_);
    for (std::string& v : invariants_.Violations()) report_.invariantViolations.push_back(std::move(v));
    return report_;
}

}  // namespace lumora::sim
