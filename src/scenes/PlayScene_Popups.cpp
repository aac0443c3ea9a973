// The win, lose and pause popups: their components, stars, reward boxes, video offers and
// buttons, and the reward box template. Also the play scene's advertising control holder, so a
// battle entered first (tests, the simulator) counts its results like one entered from the menu.
#include <functional>
#include <string>

#include "battle/LeaveQuestion.h"
#include "battle/LosePopupControl.h"
#include "battle/LoseReason.h"
#include "battle/PausePopupControl.h"
#include "battle/RewardItem.h"
#include "battle/WinPopupControl.h"
#include "economy/AdsControl.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"
#include "scenes/VolumeControls.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);
const Color kGold = Color::Hex(0xE8B13A);

// Distinct from the level popup's box of level select, which is laid out for its own panel.
constexpr const char* kRewardItemTemplate = "WinRewardItem";
constexpr float kBoxWidth = 210.0f;
constexpr float kBoxHeight = 250.0f;
constexpr float kBoxGap = 20.0f;

// Takes a way out of the battle through its question panel, which asks only while leaving
// would lose a battle that could still go on.
void AskToLeave(const Ref<GameplayControl>& ctl, Ref<GameObject> GameplayControl::*panel, std::function<void()> leave) {
    GameplayControl* c = ctl.get();
    GameObject* p = c ? (c->*panel).get() : nullptr;
    if (LeaveQuestion* q = p ? p->GetComponent<LeaveQuestion>() : nullptr) {
        q->Ask(std::move(leave));
        return;
    }
    if (leave) leave();
}

// Lays the reward boxes out in one centred row, in creation order, as they come and go.
class RewardRowLayout final : public Component {
public:
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }

    void Arrange() {
        GameObject* row = gameObject();
        int shown = 0;
        for (const auto& child : row->children())
            if (child->activeSelf() && !child->destroyPending()) ++shown;
        float x = -(shown * kBoxWidth + (shown - 1) * kBoxGap) / 2.0f + kBoxWidth / 2.0f;
        for (const auto& child : row->children()) {
            if (!child->activeSelf() || child->destroyPending()) continue;
            child->transform.localPosition = {x, 0.0f, 0.0f};
            x += kBoxWidth + kBoxGap;
        }
    }
};

// One reward box: picture, amount, bonus ribbon and collected mark.
GameObject* BuildRewardItem(Engine& engine, GameObject* parent) {
    GameObject* box = parent ? parent->CreateChild("RewardItem") : engine.CreateObject("RewardItem");
    box->transform.size = {kBoxWidth, kBoxHeight};
    box->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    RewardItem* item = box->AddComponent<RewardItem>();
    item->rewardImage = ui::MakeImage(box, "Icon", {0, 25}, {140, 140});
    item->rewardAmount = ui::MakeText(box, "Amount", {0, -85}, {kBoxWidth - 10, 64}, "0", 48.0f);
    GameObject* bonus = ui::MakeImage(box, "Bonus", {0, 112}, {190, 54}, {}, kGold)->gameObject();
    ui::MakeText(bonus, "Label", {0, 0}, {190, 54}, "BONUS", 36.0f, kInk)->outline = false;
    bonus->SetActive(false);
    item->bonusItem = bonus;
    GameObject* mark = ui::MakeImage(box, "Collected", {0, 25}, {kBoxWidth, 70}, {}, Color::Hex(0x1E3A34, 0.9f))
                           ->gameObject();
    ui::MakeText(mark, "Label", {0, 0}, {kBoxWidth, 70}, "Collected", 36.0f);
    mark->SetActive(false);
    item->collected = mark;
    // Indexed by reward id: level coins, level gems, chest, bonus gems, reveal, next card,
    // potion, kill, hit points.
    for (const char* icon : {"Icons/Coin", "Icons/Gem", "Icons/Chest", "Icons/Gem", "Icons/Reveal", "Icons/NextCard",
                             "Icons/Potion", "Icons/Kill", "Icons/Heart"})
        item->rewardIcons.push_back(Sprite{icon, 0});
    return box;
}

void BuildWinPopup(GameObject* canvas, GameplayControl& gc) {
    Ref<GameplayControl> ctl(&gc);
    GameObject* win = ui::MakePopup(canvas, "WinPopup", {960, 1500}, "");
    // Ink on parchment: a light title with an outline smears there.
    ui::MakeText(win, "Title", {0, 630}, {880, 120}, "Victory!", 84.0f, kInk)->outline = false;
    WinPopupControl* control = win->AddComponent<WinPopupControl>();
    GameObject* stars = ui::Node(win, "Stars", {0, 440}, {720, 240});
    for (int i = 0; i < 3; ++i) {
        // The middle star sits a little higher and larger.
        const float size = i == 1 ? 220.0f : 180.0f;
        Image* off = ui::MakeImage(stars, "Star" + std::to_string(i + 1), {-240.0f + 240.0f * i, i == 1 ? 30.0f : 0.0f},
                                   {size, size}, {"UI/StarOff", 0});
        Image* on = ui::MakeImage(off->gameObject(), "On", {0, 0}, {size, size}, {"UI/StarOn", 0});
        on->gameObject()->SetActive(false);
        control->listStars.push_back(on);
    }
    ui::MakeText(win, "RewardsLabel", {0, 300}, {600, 60}, "Rewards", 44.0f, kInk)->outline = false;
    GameObject* row = ui::Node(win, "RewardTransform", {0, 120}, {900, kBoxHeight});
    row->AddComponent<RewardRowLayout>();
    gc.rewardTransform = row;
    gc.rewardItemGO = ObjectTemplate{kRewardItemTemplate};
    // The two video offers share a place; the rewards show one or the other.
    Button* dbl = ui::MakeButton(win, "DoubleRewards", {0, -140}, {640, 140}, "Double rewards", [ctl] {
        if (ctl) ctl->WatchDoubleRewards();
    }, {"UI/ButtonGreen", 0});
    dbl->gameObject()->SetActive(false);
    gc.doubleRewards = dbl->gameObject();
    Button* again = ui::MakeButton(win, "RecollectRewards", {0, -140}, {640, 140}, "Collect again", [ctl] {
        if (ctl) ctl->WatchRecollectRewards();
    }, {"UI/ButtonGreen", 0});
    again->gameObject()->SetActive(false);
    gc.recollectRewards = again->gameObject();
    // The hint rides under each offer, so it shows exactly when a video is offered.
    for (Button* offer : {dbl, again})
        ui::MakeText(offer->gameObject(), "VideoHint", {0, -105}, {800, 56}, "Watch a short video", 36.0f, kInk)
            ->outline = false;
    ui::MakeButton(win, "MenuButton", {-220, -560}, {380, 140}, "Menu", [ctl] {
        if (ctl) ctl->MenuClick();
    });
    gc.nextButton = ui::MakeButton(win, "NextButton", {220, -560}, {380, 140}, "Next", [ctl] {
        if (ctl) ctl->NextClick();
    }, {"UI/ButtonGreen", 0})->gameObject();
    Text* more = ui::MakeText(win, "MoreLevelsText", {220, -560}, {400, 140}, "More levels\ncoming soon!", 40.0f, kInk);
    more->outline = false;
    more->gameObject()->SetActive(false);
    gc.moreLevelsText = more->gameObject();
    gc.winPopup = win;
}

void BuildLosePopup(GameObject* canvas, GameplayControl& gc) {
    Ref<GameplayControl> ctl(&gc);
    GameObject* lose = ui::MakePopup(canvas, "LosePopup", {960, 900}, "");
    GameObject* panel = lose->FindChild("Panel");
    panel->GetComponent<Image>()->sprite = {"UI/PanelDark", 0};
    lose->AddComponent<LosePopupControl>();
    LoseReason* reason = lose->AddComponent<LoseReason>();
    reason->panel = panel;
    reason->title = ui::MakeText(lose, "Title", {0, 340}, {880, 120}, "Defeated", 84.0f)->gameObject();
    reason->reasonText = ui::MakeText(lose, "ReasonText", {0, 245}, {860, 64}, "", 44.0f, Color::Hex(0xFF9A7A));
    GameObject* offer = ui::Node(lose, "ContinueGO", {0, 0}, {900, 420});
    gc.continueText = ui::MakeText(offer, "ContinueText", {0, 120}, {860, 160}, "", 44.0f);
    Button* gems = ui::MakeButton(offer, "ContinueGemButton", {-225, -80}, {420, 140}, "Use 2", [ctl] {
        if (ctl) ctl->Continue_Gem();
    }, {"UI/ButtonGreen", 0});
    // The price reads "Use 2 [gem]".
    gems->gameObject()->FindChild("Label")->transform.localPosition = {-40, 0, 0};
    ui::MakeImage(gems->gameObject(), "GemIcon", {110, 0}, {90, 90}, {"Icons/Gem", 0});
    ui::MakeButton(offer, "ContinueWatchButton", {225, -80}, {420, 140}, "Watch video", [ctl] {
        if (ctl) ctl->Continue_Watch();
    });
    gc.continueGO = offer;
    reason->continueGO = offer;
    // With the continue on offer the battle can still go on: both ways out ask first.
    reason->restartButton = ui::MakeButton(lose, "RestartButton", {-225, -270}, {420, 140}, "Restart", [ctl] {
        AskToLeave(ctl, &GameplayControl::restartLevelPanel, [ctl] {
            if (ctl) ctl->ResetLevel(true);
        });
    })->gameObject();
    reason->giveUpButton = ui::MakeButton(lose, "GiveUpButton", {225, -270}, {420, 140}, "Give up", [ctl] {
        AskToLeave(ctl, &GameplayControl::giveUpPanel, [ctl] {
            if (ctl) ctl->GiveUp(true);
        });
    }, {"UI/ButtonRed", 0})->gameObject();
    gc.losePopup = lose;
}

void BuildPausePopup(GameObject* canvas, GameplayControl& gc) {
    Ref<GameplayControl> ctl(&gc);
    GameObject* pause = ui::MakePopup(canvas, "PausePopup", {920, 1400}, "");
    ui::MakeText(pause, "Title", {0, 580}, {840, 120}, "Paused", 84.0f, kInk)->outline = false;
    PausePopupControl* control = pause->AddComponent<PausePopupControl>();
    Ref<PausePopupControl> popup(control);
    gc.pauseLevelText = ui::MakeText(pause, "PauseLevelText", {0, 470}, {700, 80}, "Level", 56.0f, kInk);
    gc.pauseLevelText->outline = false;

    const VolumeControls volume = VolumeControls::Build(
        pause, 330,
        [ctl](float v) {
            if (!ctl) return;
            ctl->SetMusicLevel(v);
            ctl->SaveVolume();
        },
        [ctl](float v) {
            if (!ctl) return;
            ctl->SetSoundEffectLevel(v);
            ctl->SaveVolume();
        });
    gc.musicVolSlider = volume.music;
    gc.soundEffectSlider = volume.sound;
    control->bSound = volume.mute;

    ui::MakeButton(pause, "ContinueButton", {0, -150}, {560, 140}, "Continue", [popup] {
        if (popup) popup->Continue();
    }, {"UI/ButtonGreen", 0});
    // The three ways out ask alike (a paused battle can still go on).
    ui::MakeButton(pause, "ReplayButton", {0, -310}, {560, 140}, "Replay", [ctl, popup] {
        AskToLeave(ctl, &GameplayControl::restartLevelPanel, [popup] {
            if (popup) popup->Replay();
        });
    });
    ui::MakeButton(pause, "MenuButton", {-215, -490}, {400, 140}, "Levels", [ctl, popup] {
        AskToLeave(ctl, &GameplayControl::leaveLevelPanel, [popup] {
            if (popup) popup->Menu();
        });
    });
    ui::MakeButton(pause, "GiveUpButton", {215, -490}, {400, 140}, "Give up", [ctl] {
        AskToLeave(ctl, &GameplayControl::giveUpPanel, [ctl] {
            if (ctl) ctl->GiveUp(true);
        });
    }, {"UI/ButtonRed", 0});
    gc.pausePopup = pause;
}

}  // namespace

void PlayScene::BuildPopups(Engine& engine, GameObject* canvas, GameplayControl& gc) {
    engine.RegisterTemplate(kRewardItemTemplate, &BuildRewardItem);
    // The run's advertising control; a copy made when one already lives removes itself.
    engine.CreateObject("AdsControl")->AddComponent<AdsControl>();
    BuildWinPopup(canvas, gc);
    BuildLosePopup(canvas, gc);
    BuildPausePopup(canvas, gc);
}

}  // namespace lumora
