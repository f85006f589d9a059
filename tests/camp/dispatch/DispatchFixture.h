#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/manage/CtrCampManages.h"
#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/util/StoredDate.h"
#include "platform/Engine.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Object.h"
#include "tests/support/CampFixture.h"
#include "tests/support/ScriptedAds.h"

namespace campz::test {

// The lobby with the camp's dispatch tab, an empty mission list and an empty new-mission timer, scripted
// adverts and a scripted random source; missions and owned survivors are added by the test.
class DispatchFixture : public CampLobbyFixture {
protected:
    using State = DispatchItemState;

    void SetUp() override {
        // Seeded as the driver's own source, so what a test does not script draws as it would without.
        auto source = std::make_unique<platform::ScriptedRandom>(ScreenOptions{}.seed);
        random = source.get();
        driver().engine().random(std::move(source));
        OpenLobby();
        platform::GameObject& services = platform::GameObject::Create("Scripted ads");
        platform::Object::DontDestroyOnLoad(services);
        ads = &services.AddComponent<ScriptedAds>();
        OrvaneLib::Managers::Instance()->_ads.Set(*ads);
        data().listDispatchItem.clear();
        StoredDate::SetLocal(camp::PanelDispatch_Item::kTimerKey, std::nullopt);
    }

    MgrData& data() { return *MgrData::Instance(); }
    camp::CtrCampManages& panel() {
        return *dynamic_cast<camp::CtrCampManages*>(lobby().ctrCampManages.get());
    }
    camp::CtrDispatch& board() { return *panel().panels[3]->GetComponent<camp::CtrDispatch>(); }

    // A world whose saves are kept, so the stored sections can be read.
    void KeepSaves() {
        world().bStart = true;
        world().InitializeData();
        data().listDispatchItem.clear();
    }

    std::shared_ptr<PlayerInfo> Own(int32_t playerID, int32_t uniqueID) {
        auto info = std::make_shared<PlayerInfo>();
        info->playerID = playerID;
        info->uniqueID = uniqueID;
        info->index = static_cast<int32_t>(world().listPlayer.size());
        world().listPlayer.push_back(info);
        return info;
    }

    std::shared_ptr<DispatchItemInfo> Mission(State state, std::vector<int32_t> squad = {}) {
        auto mission = std::make_shared<DispatchItemInfo>();
        mission->state = state;
        mission->indexItem = static_cast<int32_t>(data().listDispatchItem.size());
        mission->countWeapon01 = 1;
        mission->listPlayer = std::move(squad);
        data().listDispatchItem.push_back(mission);
        return mission;
    }

    void Open() {
        lobby().OpenDispatch();
        driver().Run(2);
    }

    // The board entry showing the mission.
    camp::PanelDispatch_Item& EntryOf(const std::shared_ptr<DispatchItemInfo>& mission) {
        for (const auto& item : board().items) {
            if (item->info == mission) {
                return *item;
            }
        }
        throw std::runtime_error("no entry shows the mission");
    }

    // The queued server events of the type, in order.
    static std::vector<ServerEventLogger::EventEntry> Events(std::string_view type) {
        std::vector<ServerEventLogger::EventEntry> found;
        for (const auto& event : ServerEventLogger::Instance()->QueuedEvents()) {
            if (event.event_type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    // Answers the advert shown last and lets its outcome arrive.
    void Answer(bool earned) {
        ASSERT_TRUE(ads->answer);
        ads->answer->TrySetResult(earned);
        ads->answer.reset();
        driver().Run(3);
    }

    platform::ScriptedRandom* random = nullptr;
    ScriptedAds* ads = nullptr;
};

}  // namespace campz::test
