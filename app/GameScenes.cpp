/*
 * Fills the engine's scene and template registries by calling the Register function of each part
 * of the game in turn. It keeps no state of its own; what a maintainer has to keep is the order,
 * since some later registrations build on or give way to earlier ones.
 */
#include "app/GameScenes.h"

#include "battle/raid/RaidScene.h"
#include "battle/result/ResultScenes.h"
#include "battle/scenes/BattleScenes.h"
#include "camp/CampTemplates.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/intro/SynopsisPages.h"
#include "title_lobby/intro/SynopsisScene.h"
#include "title_lobby/lobby/LobbyMainScene.h"
#include "title_lobby/mail/MailPopupTemplates.h"
#include "title_lobby/title/StartScene.h"
#include "title_lobby/tutorial/TutorialSceneLinks.h"
#include "world_map/WorldMapTemplates.h"
#include "world_map/arcade/ArcadeLobbyScene.h"
#include "world_map/region/RegionMapScene.h"

void GameScenes::Register(platform::Engine& engine) {
    platform::SceneRegistry& scenes = engine.sceneRegistry();
    platform::TemplateRegistry& templates = engine.templates();
    StartScene::Register(scenes);
    SynopsisScene::Register(scenes, templates);
    // The page clips go to the engine's AnimationContent system and not to a registry, so that
    // system has to be available by now.
    SynopsisPages::RegisterClips(engine.System<platform::AnimationContent>());
    GunSelectScene::Register(scenes);

    CampTemplates::Register(templates);
    WorldMapTemplates::Register(templates);
    MailPopupTemplates::Register(templates);
    LobbyMainScene::Register(scenes, templates);
    ArcadeLobbyScene::Register(scenes, templates);
    RegionMapScene::Register(scenes);

    // These take the whole engine, unlike the parts above, which are handed just the registries
    // they fill.
    BattleScenes::Register(engine);
    ResultScenes::Register(engine);
    RaidScene::Register(engine);
    // The tutorial's links wrap the battle's and result's builders, so they come after them.
    TutorialSceneLinks::Register(engine);
}
