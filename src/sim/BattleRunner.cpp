#include "sim/BattleRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "battle/CardTypeName.h"
#include "battle/GameplayControl.h"
#include "battle/WinPopupControl.h"
#include "data/LevelData.h"
#include "data/GameManager.h"
#include "data/MemorySaves.h"
#include "data/SaveStore.h"
#include "economy/CardUpgrade.h"
#include "economy/LocalAdService.h"
#include "frontend/LevelButton.h"
#include "frontend/LevelManager.h"
#include "platform/core/Digest.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/io/Resources.h"
#include "platform/services/Services.h"
#include "scenes/Scenes.h"
#include "sim/BattleObserver.h"
#include "sim/BoardView.h"
#include "sim/InvariantChecker.h"
#include "sim/SimSeed.h"
#include "sim/StateHash.h"
#include "sim/StrategyFactory.h"

namespace lumora::sim {

namespace {

constexpr int kMaxStages = 64;
constexpr int kNewLevelGems = 1;
// Frames between a tap the game ignored and the next try (0.1 s at 60 frames per second).
constexpr int kRetryFrames = 5;
// Frames a player takes to read a popup before tapping on it (half a second).
constexpr int kPopupReadFrames = 30;

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

int StarsShown(const GameplayControl& gc) {
    const GameObject* popup = gc.winPopup.get();
    const WinPopupControl* win = popup ? popup->GetComponent<WinPopupControl>() : nullptr;
    if (!win) return 0;
    int n = 0;
    for (const Ref<Image>& star : win->listStars)
        if (star && star->gameObject()->activeSelf()) ++n;
    return n;
}

// The tutorial or intro panel showing, if any: game time stands still until it is closed.
GameObject* OpenTutorial(const GameplayControl& gc) {
    for (const Ref<GameObject>* p : {&gc.introGO, &gc.swapTut, &gc.iceTut, &gc.mudTut, &gc.poisonTut, &gc.bleedTut,
                                     &gc.witherTut})
        if (Shown(*p)) return p->get();
    return nullptr;
}

const char* LossCause(const GameplayControl& gc) {
    if (gc.hp() <= 0) return "lose-hp";
    const GameMode mode = gc.levelData ? gc.levelData->gameMode : GameMode::None;
    if (mode == GameMode::Timed) return "lose-time";
    if (mode == GameMode::Turns) return "lose-turns";
    return "lose-hp";
}

// What the board looked like when a battle ran out of time, for whoever looks into it.
std::string DescribeBoard(const GameplayControl& gc, const BoardView& view) {
    int down = 0, up = 0, frozen = 0, gone = 0;
    std::string upKinds;
    for (const SeenCard& c : view.cards) {
        if (c.matched || c.locked) {
            ++gone;
        } else if (c.frozen) {
            ++frozen;
        } else if (c.faceShown) {
            ++up;
            upKinds += std::string(upKinds.empty() ? "" : ",") + CardTypeName(c.kind);
        } else {
            ++down;
        }
    }
    // Cards that look playable but that a tap at their centre does not reach: a player taps them
    // and nothing happens.
    std::string unreachable;
    for (const SeenCard& c : view.cards) {
        if (!c.Tappable() || !c.object) continue;
        const Rect r = c.object->WorldRect();
        const GameObject* hit = gc.engine().HitTest({r.x + r.w / 2, r.y + r.h / 2});
        bool reached = false;
        for (const GameObject* o = hit; o && !reached; o = o->parent()) reached = o == c.object;
        if (!reached) unreachable += (unreachable.empty() ? "" : ",") + c.object->name;
    }
    return fmt::format("{} face down, {} frozen, {} up ({}), {} out of play; gameState {}, canFlipCard {}, "
                       "turnCount {}, listIceCard {}; face down but not taking taps: {}",
                       down, frozen, up, upKinds, gone, static_cast<int>(GameManager::gameState), gc.canFlipCard,
                       gc.turnCount(), gc.listIceCard.size(), unreachable.empty() ? "none" : unreachable);
}

// The assets of a root, read once per process: they hold no game state, so every battle's
// engine shares them (sprite manifests parsed and clips read once).
std::shared_ptr<Resources> SharedResources(const std::string& root) {
    static std::map<std::string, std::shared_ptr<Resources>> byRoot;
    if (root.empty()) return nullptr;
    std::shared_ptr<Resources>& r = byRoot[root];
    if (!r) r = std::make_shared<Resources>(root);
    return r;
}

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

LocalAdService* Battle::Ads() const {
    Services* s = app_->engine().services();
    return s ? dynamic_cast<LocalAdService*>(s->ads.get()) : nullptr;
}

bool Battle::WatchVideoContinue(GameplayControl& gc) {
    LocalAdService* ads = Ads();
    GameObject* watch = gc.continueGO->Find("ContinueWatchButton");
    if (!ads || !watch) return false;
    // An interstitial counted on this result covers the popup: a player closes it first.
    for (int guard = 0; guard < 4 && ads->Showing(); ++guard) {
        GameObject* close = ads->overlay()->Find("Panel/Close");
        if (!close) return false;
        Step(close);
    }
    Step(watch);
    GameObject* video = ads->overlay();
    if (!video || video->name != "HouseAdVideo") return false;
    // Watched to the end: the countdown runs on real time, then "Collect" shows.
    const int maxFrames = static_cast<int>((LocalAdService::kRewardedSeconds + 2.0f) * 60.0f);
    GameObject* collect = nullptr;
    for (int i = 0; i < maxFrames; ++i) {
        collect = video->Find("Panel/Collect");
        if (collect && collect->activeInHierarchy()) break;
        Step();
    }
    if (!collect || !collect->activeInHierarchy()) return false;
    Step(collect);
    return !Shown(gc.losePopup);
}

bool Battle::TryContinue(GameplayControl& gc) {
    const ContinuePolicy policy = setup_.continues ? *setup_.continues
                                  : strategy_->TakesContinues() ? ContinuePolicy::Gems
                                                                : ContinuePolicy::None;
    if (policy == ContinuePolicy::None) return false;
    // A player reads the popup first; meanwhile it counts the result for the advertising, which
    // may put an interstitial over it.
    for (int i = 0; i < kPopupReadFrames; ++i) Step();
    if (policy == ContinuePolicy::Videos && WatchVideoContinue(gc)) {
        ++report_.continuesByVideo;
        return true;
    }
    if (!Shown(gc.losePopup) || !Shown(gc.continueGO)) return false;
    if (LocalAdService* ads = Ads())
        for (int guard = 0; guard < 4 && ads->Showing(); ++guard) {
            GameObject* close = ads->overlay()->Find("Panel/Close");
            if (!close) return false;
            Step(close);
        }
    GameObject* pay = gc.continueGO->Find("ContinueGemButton");
    if (!pay) return false;
    Step(pay);
    return !Shown(gc.losePopup);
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

}  // namespace

int StageOfLevel(const Resources& resources, int level) {
    for (int stage = 1; stage <= kMaxStages; ++stage)
        if (resources.Exists(LevelData::ResourcePath(stage, level), ".json")) return stage - 1;
    return -1;
}

int BuyCardUpgrades(Engine& engine) {
    struct Named {
        const char* name;
        CardData* entry;
    };
    CardAtkData& t = GameManager::cardAtkData;
    const Named cards[] = {{"WARRIOR1", &t.WARRIOR1}, {"WARRIOR2", &t.WARRIOR2}, {"WARRIOR3", &t.WARRIOR3},
                           {"ARCHER1", &t.ARCHER1},   {"ARCHER2", &t.ARCHER2},   {"ARCHER3", &t.ARCHER3},
                           {"MAGE1", &t.MAGE1},       {"MAGE2", &t.MAGE2},       {"MAGE3", &t.MAGE3},
                           {"ALLATTACK", &t.ALLATTACK}};
    GameObject* screen = engine.CreateObject("SimCardUpgrade");
    CardUpgrade* panel = screen->AddComponent<CardUpgrade>();
    int bought = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        const Named* cheapest = nullptr;
        for (const Named& c : cards)
            if (c.entry->cost > 0 && (!cheapest || c.entry->cost < cheapest->entry->cost)) cheapest = &c;
        if (!cheapest || cheapest->entry->cost > GameManager::gameSaveData.coin) break;
        const int level = cheapest->entry->level;
        panel->cardName = cheapest->name;
        panel->UgradeCard(true);
        if (cheapest->entry->level == level) break;  // the screen refused it
        ++bought;
    }
    engine.Destroy(screen);
    return bought;
}

void EnterLevel(int level) {
    if (SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings))
        GameManager::LoadLevelData(level);
    else
        GameManager::SaveLevelCoins(level, LevelButton::CoinsAmount(), kNewLevelGems);
}

namespace {

// Back to a new game in the battle's folder: its files and the records kept in memory for it.
void EmptyFolder(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
    MemorySaves::Forget(dir);
}

// Both ways from the same new game; the skipping run's report, with any difference written
// into its violations.
BattleReport RunBothWays(const BattleSetup& setup) {
    BattleSetup plain = setup;
    plain.checkSkip = false;
    plain.skipQuietFrames = false;
    BattleSetup::StateTrace plainTrace;
    plain.trace = &plainTrace;
    BattleSetup skipping = plain;
    skipping.skipQuietFrames = true;
    BattleSetup::StateTrace skipTrace;
    skipping.trace = &skipTrace;

    const BattleReport a = Battle(plain).Run();
    EmptyFolder(setup.dataDir);
    BattleReport b = Battle(skipping).Run();

    std::vector<std::string> found;
    const size_t n = std::min(plainTrace.hashes.size(), skipTrace.hashes.size());
    for (size_t i = 0; i < n; ++i)
        if (plainTrace.hashes[i] != skipTrace.hashes[i]) {
            found.push_back(fmt::format("skip-check: the game's state differs from frame {} (plain) / {} (skipping)",
                                        plainTrace.hashes[i].first, skipTrace.hashes[i].first));
            break;
        }
    if (found.empty() && plainTrace.hashes.size() != skipTrace.hashes.size())
        found.push_back(fmt::format("skip-check: {} eventful frames plain, {} skipping", plainTrace.hashes.size(),
                                    skipTrace.hashes.size()));
    for (const BattleSetup::StateTrace* t : {&plainTrace, &skipTrace})
        if (t->staleViewFrame >= 0)
            found.push_back(fmt::format("skip-check: the board view kept over quiet frames is stale at frame {} ({})",
                                        t->staleViewFrame, t == &plainTrace ? "plain" : "skipping"));
    if (a.ToJson().dump() != b.ToJson().dump())
        found.push_back("skip-check: the battle's report differs between the plain and the skipping run");
    for (std::string& f : found) b.invariantViolations.push_back(std::move(f));
    return b;
}

}  // namespace

BattleReport RunBattle(const BattleSetup& setup) {
    if (setup.checkSkip) return RunBothWays(setup);
    return Battle(setup).Run();
}

}  // namespace lumora::sim
