/*
 * Runs the entry into the arcade lobby as one chain. Start checks the network and launches the
 * init request, whose reply is read straight into World's arcade record. The panels are then
 * refreshed from that record, the loading screen goes, and the season panel starts its own ranking
 * request. Each failure on the way ends in LeaveCo, which warns and changes the scene. The
 * controller registers itself in the shared slot in Awake, and Instance reads it from there.
 */
#include "world_map/arcade/CtrArcadeLobby.h"

#include <string>
#include <utility>

#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tasks/Wait.h"
#include "world_map/arcade/ArcadeApi.h"
#include "world_map/arcade/ArcadeReply.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Season.h"

namespace {

void DismissLoading() {
    if (PanelLoading* loading = GameManager::Instance()->_PanelLoading.get()) {
        loading->LoadingOff();
    }
}

}  // namespace

CtrArcadeLobby* CtrArcadeLobby::Instance() {
    // The slot holds the interface type, so the cast yields null both for an empty slot and for
    // another implementation of it.
    return dynamic_cast<CtrArcadeLobby*>(ICtrArcadeLobby::slot.get());
}

void CtrArcadeLobby::Awake() {
    ICtrArcadeLobby::slot.Fill(*this);
}

void CtrArcadeLobby::OnDestroy() {
    // Clears the slot only while it still holds this object, so a controller that has filled it
    // since is not thrown out.
    if (ICtrArcadeLobby::slot.get() == this) {
        ICtrArcadeLobby::slot.Clear();
    }
}

bool CtrArcadeLobby::checkInternetConnection() {
    return platform::Engine::Current().application().internetReachability() !=
           platform::NetworkReachability::NotReachable;
}

void CtrArcadeLobby::Start() {
    World& world = *World::Instance();
    if (!world.bStart) {
        // Saving waits for it.
        world.bStart = true;
    }
    if (!checkInternetConnection()) {
        // False leaves the loading screen alone; only the failed-init paths take it down.
        StartCoroutine(LeaveCo(false));
        return;
    }
    listRankInfo.clear();
    StartCoroutine(SendData_ArcadeInit());
}

platform::Routine CtrArcadeLobby::SendData_ArcadeInit() {
    ArcadeAnswer answer;
    // Bound to this object's destruction, so the request does not outlive the controller that
    // waits for it.
    platform::Routine request = ArcadeApi::FromSettings().GetInit(destroyCancellationToken(), &answer);
    co_await std::move(request);
    if (!answer.answered()) {
        platform::Routine leave = LeaveCo(true);
        co_await std::move(leave);
        co_return;
    }
    // The reader writes into World's own record, which is where the panels look, so SetData must
    // wait until the reading is complete.
    const ArcadeReading reading = ReadArcadeInit(answer.body, World::Instance()->arcadeInfo);
    if (!reading.complete()) {
        platform::Log::Warning("[CtrArcadeLobby] the season's state could not be read at " +
                               *reading.stoppedAt);
        platform::Routine leave = LeaveCo(true);
        co_await std::move(leave);
        co_return;
    }
    SetData();
    DismissLoading();
    // Comes last because the ranking is a second request with its own spinner; the loading screen
    // need not wait for it.
    if (PanelArcadeLobby_Left_Rank* season = PanelArcadeLobby_Left_Rank::Instance()) {
        season->InitArcadeRank();
    }
}

void CtrArcadeLobby::SetData() {
    if (PanelArcadeLobby_Left_Rank* season = PanelArcadeLobby_Left_Rank::Instance()) {
        season->SetData_SeasonInfo();
    }
    if (PanelArcadeLobby_RewardInfo_Season* reward = PanelArcadeLobby_RewardInfo_Season::Instance()) {
        reward->SetData_Season();
    }
    if (PanelArcadeLobby_RewardInfo_Day* reward = PanelArcadeLobby_RewardInfo_Day::Instance()) {
        reward->SetData_Daily();
    }
    if (PanelArcadeLobby_WeaponInfo* weapon = weaponInfo.get()) {
        weapon->SetData();
    }
    if (PanelArcadeLobby_PlayInfo* play = playInfo_.get()) {
        play->SetData();
    }
    if (PanelArcadeLobby_PlayerInfo* player = playerInfo.get()) {
        player->SetData();
    }
}

platform::Routine CtrArcadeLobby::LeaveCo(bool dismissLoading) {
    if (dismissLoading) {
        DismissLoading();
    }
    // Without a canvas or a template only the warning is missing: the wait and the return to the
    // lobby still follow.
    if (platform::GameObject* canvas = tfCanvas.get()) {
        if (platform::GameObject* warning = ResourcePool::Instantiate(kNetworkWarning, *canvas)) {
            warning->transform().localPosition({});
            warning->transform().localScale({1.f, 1.f, 1.f});
        }
    }
    co_await platform::WaitForSeconds(kWarningSeconds);
    World::Instance()->LoadScene(std::string(kLobbyScene), true);
}
