/*
 * Creates the objects that outlast a scene and fills the fields their components leave to the
 * scene: card and monster templates, audio sources and clips, the fade, and the banner about the
 * saves. Each helper here creates one root object and wires its components together by pointer.
 * Audio clips come from the engine's resources; when there are none, the audio list is still
 * built, without clips. PlayScene calls Build before it creates its battle controller, because the
 * holders' first-frame steps have to run ahead of the level start.
 */
#include "scenes/PersistentHolders.h"

#include "data/GameDefine.h"
#include "frontend/AudioManager.h"
#include "frontend/FadeTapGuard.h"
#include "frontend/Fading.h"
#include "frontend/LoadSceneFading.h"
#include "frontend/SaveProblemNotice.h"
#include "frontend/SharingManager.h"
#include "heroes/AllCharacterParts.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Overlay.h"
#include "scenes/MenuScene_HeroStats.h"
#include "scenes/MonsterTemplates.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

// Indexed by the numeric value of CardType, so the order must follow the enum: a card of value 3
// is drawn from "Cards/WARRIOR1". A type added before ALLATTACK needs its name at the same place
// here, or later cards take the wrong picture and the last lookup runs past the array.
constexpr const char* kCardNames[] = {"X2",      "SHIELD",  "HP",    "WARRIOR1", "WARRIOR2",
                                      "WARRIOR3", "ARCHER1", "ARCHER2", "ARCHER3", "MAGE1",
                                      "MAGE2",   "MAGE3",   "ALLATTACK"};

void BuildGameDefine(Engine& engine) {
    GameObject* o = engine.CreateObject("GameDefine");
    GameDefine* def = o->AddComponent<GameDefine>();
    def->cardTemplate = {"Card"};
    def->changeIconTemplate = {"ChangeIcon"};
    // The bound includes ALLATTACK, so a type placed after it in the enum would get no entry.
    for (int i = 0; i <= static_cast<int>(CardType::ALLATTACK); ++i)
        def->listCard.push_back(CardModule{static_cast<CardType>(i), Sprite{std::string("Cards/") + kCardNames[i], 0}, 0});
    // Keeps the order of kNames, which puts the ordinary monsters ahead of the bosses.
    for (const char* name : MonsterTemplates::kNames) def->listMonsterTemplate.push_back({name});
}

void BuildAudio(Engine& engine) {
    GameObject* o = engine.CreateObject("AudioManager");
    AudioManager* audio = o->AddComponent<AudioManager>();
    AudioSource* sound = o->CreateChild("AS_SOUND")->AddComponent<AudioSource>();
    sound->mixerGroup = AudioManager::kSoundParam;
    AudioSource* music = o->CreateChild("AS_MUSIC")->AddComponent<AudioSource>();
    music->mixerGroup = AudioManager::kMusicParam;
    music->loop = true;
    audio->AS_SOUND = sound;
    audio->AS_MUSIC = music;
    audio->sprSoundOn = {"Icons/Sound", 0};
    audio->sprSoundOff = {"Icons/Sound", 0};
    audio->sprMusicOn = {"Icons/Music", 0};
    audio->sprMusicOff = {"Icons/Music", 0};
    const Resources* res = engine.resources();
    for (int i = 0; i < static_cast<int>(kAudioClipTypeNames.size()); ++i) {
        // An entry is added even when no clip can be loaded, so the list has one for each type, in
        // enum order.
        AudioStruct entry;
        entry.type = static_cast<AudioClipType>(i);
        if (res) entry.clip = res->LoadClip(std::string("Audio/") + kAudioClipTypeNames[static_cast<size_t>(i)]);
        audio->listAudioStruct.push_back(entry);
    }
}

void BuildSceneLoader(Engine& engine) {
    GameObject* o = engine.CreateObject("SceneLoader");
    // Higher than the 900 of the save notice, so the fade covers that banner too.
    o->sortingOrder = 1000;
    // The whole canvas, over every scene: it takes the taps while a load is pending.
    o->transform.size = {kCanvasWidth, kScreenCoverHeight};
    o->AddComponent<FadeTapGuard>();
    o->AddComponent<Overlay>();
    Fading* fading = o->AddComponent<Fading>();
    LoadSceneFading* loader = o->AddComponent<LoadSceneFading>();
    loader->fading = fading;
}

// A banner across the top of the canvas, above every scene, hidden until there is something to
// tell about the saves: up to six lines.
void BuildSaveProblemNotice(Engine& engine) {
    GameObject* o = engine.CreateObject("SaveProblemNotice");
    o->sortingOrder = 900;
    GameObject* banner = ui::MakeImage(o, "Banner", {0, 700}, {1040, 300}, {"UI/PanelDark", 0})->gameObject();
    // Sits on the root and not on the banner, so hiding the banner leaves this component's own
    // object active.
    SaveProblemNotice* notice = o->AddComponent<SaveProblemNotice>();
    notice->banner = banner;
    // A child of the banner, hidden along with it; six lines in 270 units leave 45 for each line
    // of size 36.
    notice->message = ui::MakeText(banner, "Text", {0, 0}, {980, 270}, "", 36.0f);
}

}  // namespace

void PersistentHolders::Build(Engine& engine) {
    BuildGameDefine(engine);
    engine.CreateObject("CharacterManagerMaster")->AddComponent<CharacterManagerMaster>();
    engine.CreateObject("AllCharacterParts")->AddComponent<AllCharacterParts>();
    BuildAudio(engine);
    BuildSceneLoader(engine);
    engine.CreateObject("SharingManager")->AddComponent<SharingManager>();
    BuildHeroStatsPanel(engine);
    BuildSaveProblemNotice(engine);
}

}  // namespace lumora
