/*
 * Start launches a coroutine that waits briefly, writes the six counts through SetData and then
 * subscribes the live texts to their mirrors in World, so later changes arrive without another
 * SetData. The subscriptions sit in disposables until OnDestroy empties it. The store clicks share
 * OpenStoreTab, which checks the tutorial flag before it asks the lobby to open a tab.
 */
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"

#include <string>
#include <utility>

#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"

namespace {

// A reference whose text is gone gives null and the write is skipped, so a subscription may
// outlast its text.
void Write(const platform::Ref<platform::Text>& text, int32_t value) {
    if (platform::Text* live = text.get()) {
        live->text(std::to_string(value));
    }
}

}  // namespace

void LobbyMain_ResourceInfo::Start() {
    StartCoroutine(FillCo());
}

void LobbyMain_ResourceInfo::OnDestroy() {
    disposables.clear();
}

platform::Routine LobbyMain_ResourceInfo::FillCo() {
    co_await platform::WaitForSeconds(kFillSeconds);
    SetData();
    World& world = *World::Instance();
    const std::pair<platform::Ref<platform::Text>*, platform::ReactiveProperty<int32_t>*> follows[] = {
        {&textCountBullet, &world.CountBulletRp}, {&textCountFood, &world.CountFoodRp},
        {&textCountWater, &world.CountWaterRp},   {&textCountCap, &world.CountCapRp},
        {&textCountWood, &world.CountWoodRp},     {&textCountFence, &world.CountFenceRp},
    };
    for (const auto& [text, mirror] : follows) {
        if (text->alive()) {
            // The callback holds its own copy of the reference, because the local table is gone
            // once the coroutine ends.
            disposables.push_back(mirror->Subscribe([ref = *text](int32_t value) { Write(ref, value); }));
        }
    }
}

void LobbyMain_ResourceInfo::SetData() {
    const World& world = *World::Instance();
    Write(textCountBullet, world.CountBullet());
    Write(textCountFood, world.CountFood());
    Write(textCountWater, world.CountWater());
    Write(textCountCap, world.CountCap());
    Write(textCountWood, world.CountWood());
    Write(textCountFence, world.CountFence());
    // Only a full SetData reaches the survival panel; a mirror's callback rewrites its one text.
    if (LobbyMain_SurvivalInfo* survival = survivalInfo.get()) {
        survival->SetData();
    }
}

void LobbyMain_ResourceInfo::OpenStoreTab(int tab) {
    if (!MgrTutorial::Instance()->bEnableButton_Store) {
        return;
    }
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(tab, false);
    }
}

void LobbyMain_ResourceInfo::ClickBulletStore() {
    OpenStoreTab(3);
}

void LobbyMain_ResourceInfo::ClickFoodStore() {
    OpenStoreTab(2);
}

// Food and water share tab 2, while bullets use tab 3.
void LobbyMain_ResourceInfo::ClickWaterStore() {
    OpenStoreTab(2);
}
