#include "title_lobby/neighbours/NeighbourStandIns.h"

#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "title_lobby/neighbours/CtrBulletBuff.h"
#include "title_lobby/neighbours/CtrCampManages.h"
#include "title_lobby/neighbours/CtrExpBuff.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/neighbours/PanelChangeGroupName.h"
#include "title_lobby/neighbours/PanelMission.h"
#include "title_lobby/neighbours/PanelSearch.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "title_lobby/neighbours/Popup_Upgarade_Farm.h"
#include "title_lobby/neighbours/Popup_Upgarade_Fence.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"
#include "title_lobby/neighbours/Popup_Upgarade_Well.h"

namespace {

// The base's Awake (which may publish an Instance) runs first, then the one log line.
template <class Screen>
class StandIn : public Screen, public RecordingStandIn {
protected:
    void Awake() override {
        Screen::Awake();
        platform::Log::Warning("[Lobby] " + std::string(Screen::kTemplate) +
                               " is not built; a stand-in shows");
    }
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

class CampManagesStandIn final : public StandIn<CtrCampManages> {
public:
    void SeletTap(int32_t index) override { Record("SeletTap " + std::to_string(index)); }
};

class ExpBuffStandIn final : public StandIn<CtrExpBuff> {
public:
    void SetData() override { Record("SetData"); }
};

class BulletBuffStandIn final : public StandIn<CtrBulletBuff> {
public:
    void SetData() override { Record("SetData"); }
};

class MissionStandIn final : public StandIn<PanelMission> {
public:
    void OpenMissionPanel() override {
        Record("OpenMissionPanel");
        gameObject().SetActive(true);
    }
};

class SearchStandIn final : public StandIn<PanelSearch> {};

class ChangeGroupNameStandIn final : public StandIn<PanelChangeGroupName> {};

class MapPanelStandIn final : public StandIn<CtrMapPanel> {
public:
    void ClickMapReady() override { Record("ClickMapReady"); }
    void GoAgit() override {
        Record("GoAgit");
        gameObject().SetActive(false);
    }
};

class StoreStandIn final : public StandIn<PanelStore> {
public:
    void OpenStore(int32_t index) override {
        Record("OpenStore " + std::to_string(index));
        gameObject().SetActive(true);
    }
};

// A building's upgrade popup, shown and hidden by the survival panel.
template <class Screen>
class RefreshStandIn final : public StandIn<Screen> {
public:
    void SetData() override { this->Record("SetData"); }
};

template <class Screen>
class UpgradeStandIn final : public StandIn<Screen> {
public:
    void SetData() override { this->Record("SetData"); }
    void ClickUpgrade() override { this->Record("ClickUpgrade"); }
};

template <class S>
void Add(platform::TemplateRegistry& templates, std::string_view key) {
    templates.RegisterMissing(std::string(key), [](platform::GameObject& root) { root.AddComponent<S>(); });
}

}  // namespace

void NeighbourStandIns::Register(platform::TemplateRegistry& templates) {
    Add<CampManagesStandIn>(templates, CtrCampManages::kTemplate);
    Add<ExpBuffStandIn>(templates, CtrExpBuff::kTemplate);
    Add<BulletBuffStandIn>(templates, CtrBulletBuff::kTemplate);
    Add<MissionStandIn>(templates, PanelMission::kTemplate);
    Add<SearchStandIn>(templates, PanelSearch::kTemplate);
    Add<ChangeGroupNameStandIn>(templates, PanelChangeGroupName::kTemplate);
    Add<MapPanelStandIn>(templates, CtrMapPanel::kTemplate);
    Add<StoreStandIn>(templates, PanelStore::kTemplate);
    Add<UpgradeStandIn<Popup_Upgarade_WaterTank>>(templates, Popup_Upgarade_WaterTank::kTemplate);
    Add<UpgradeStandIn<Popup_Upgarade_FoodInven>>(templates, Popup_Upgarade_FoodInven::kTemplate);
    Add<RefreshStandIn<Popup_Upgarade_Well>>(templates, Popup_Upgarade_Well::kTemplate);
    Add<RefreshStandIn<Popup_Upgarade_Farm>>(templates, Popup_Upgarade_Farm::kTemplate);
    Add<UpgradeStandIn<Popup_Upgarade_Wall>>(templates, Popup_Upgarade_Wall::kTemplate);
    Add<RefreshStandIn<Popup_Upgarade_Fence>>(templates, Popup_Upgarade_Fence::kTemplate);
}
