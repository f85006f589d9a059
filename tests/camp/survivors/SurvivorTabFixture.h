#pragma once

#include <memory>
#include <string>

#include "camp/manage/CtrCampManages.h"
#include "camp/survivors/CampManageSurvivor.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "framework/Managers.h"
#include "game_state/save/UserGameDataStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "tests/support/CampFixture.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedAds.h"

namespace campz::test {

// The lobby with the camp's panel open on the survivor tab, over survivors set up by the test, with an
// advert manager that waits for the test's answer.
class SurvivorTabFixture : public CampLobbyFixture {
protected:
    SurvivorTabFixture() { InstallAds(); }

    // A fresh app with the camp's templates and the scripted adverts again.
    void Fresh() {
        Restart();
        CampTemplates::Register(driver().engine().templates());
        InstallAds();
    }

    void InstallAds() {
        platform::GameObject& services = platform::GameObject::Create("Scripted ads");
        platform::Object::DontDestroyOnLoad(services);
        ads = &services.AddComponent<ScriptedAds>();
        OrvaneLib::Managers::Instance()->_ads.Set(*ads);
    }

    // A world whose saves are kept (called before the survivors are set).
    void KeepSaves() {
        world().bStart = true;
        world().InitializeData();
    }

    // Survivors of character 0 with the given states, the first one fielded.
    void Own(int count, int infected = 0) {
        Survivors(count, 2, 3, infected);
        world().SetPlayerInfo(0);
    }
    // Analytics events go to the driver's log as "analytics <name> <key=value,...>".
    void RecordAnalytics() {
        auto* recorder = platform::GameObject::Find("Recording services")->GetComponent<RecordingAnalytics>();
        OrvaneLib::Managers::Instance()->_analytics.Set(*recorder);
    }
    void OpenTab() {
        lobby().OpenSurvivor();
        driver().Run(30);
    }

    camp::CtrCampManages& panel() {
        return *dynamic_cast<camp::CtrCampManages*>(lobby().ctrCampManages.get());
    }
    camp::CampManageSurvivor& tab() { return *panel().panels[1]->GetComponent<camp::CampManageSurvivor>(); }
    camp::CampMgr_SurvivorMgr& hub() { return *tab().survivorMgr; }
    camp::CampMgr_Survivor_SlotMgr& grid() { return *hub().slotMgr; }
    camp::CampMgr_SurvivorDetail_Player& figure() { return *hub().playerDetail->playerDetail; }
    camp::CampMgr_Survivor_Slot& slot(int index) { return *grid().SlotAt(index); }

    static bool On(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }

    // The world section last written on the device.
    static GameData::WorldData Saved() {
        return UserGameDataStore::StoredSection(&GameData::UserGameData::worldData)
            .value_or(GameData::WorldData{});
    }

    // The middle toast once a new one has had the frames to replace the one shown.
    std::string MiddleToastNow() {
        driver().Run(5);
        return MiddleToast();
    }

    void Online(bool online) {
        driver().engine().application().internetReachability(
            online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                   : platform::NetworkReachability::NotReachable);
    }
    void Answer(bool earned) {
        ASSERT_TRUE(ads->answer);
        ads->answer->TrySetResult(earned);
        driver().Run(2);
    }

    ScriptedAds* ads = nullptr;
};

}  // namespace campz::test
