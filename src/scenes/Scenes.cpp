/*
 * Builds the splash screen and registers every scene builder with the engine under its name, after
 * the monster templates. Registration only hands over function pointers, so a scene's objects do
 * not exist until the engine runs that scene's builder.
 */
#include "scenes/Scenes.h"

#include "frontend/Splash.h"
#include "platform/ui/Image.h"
#include "scenes/MonsterTemplates.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"
#include "scenes/SelectLevelScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

void Scenes::BuildSplash(Engine& engine) {
    GameObject* o = engine.CreateObject("Splash");
    o->transform.size = {1080.0f, 1920.0f};
    o->AddComponent<Image>()->sprite = {"UI/Splash", 0};
    ui::ExtendBackdrop(o);
    o->AddComponent<Splash>();
}

void Scenes::RegisterAll(Engine& engine) {
    MonsterTemplates::Register(engine);
    engine.RegisterScene(kSplash, &Scenes::BuildSplash);
    engine.RegisterScene(kPlay, &PlayScene::Build);
    engine.RegisterScene(kMenu, &MenuScene::Build);
    engine.RegisterScene(kSelectLevel, &SelectLevelScene::Build);
}

}  // namespace lumora
