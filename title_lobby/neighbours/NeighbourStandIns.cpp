/*
 * Hands the template registry one filler function for each of eight screens, and a filler attaches
 * a substitute component to the root object it is given. The camp and map fillers also build child
 * objects and store them in the screen's public references, so that code following those
 * references finds parts to press. StandIn wraps a whole screen and logs when it wakes, while
 * PartStandIn wraps a child and stays silent. Both append to the calls list inherited from
 * RecordingStandIn, where the presses can be read back in order.
 */
#include "title_lobby/neighbours/NeighbourStandIns.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "title_lobby/neighbours/CtrBulletBuff.h"
#include "title_lobby/neighbours/CtrCampManages.h"
#include "title_lobby/neighbours/CtrExpBuff.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/neighbours/IPanelMapDetail.h"
#include "title_lobby/neighbours/PanelChangeGroupName.h"
#include "title_lobby/neighbours/PanelMission.h"
#include "title_lobby/neighbours/PanelSearch.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "title_lobby/neighbours/SelectStage.h"

namespace {

constexpr int kStageIcons = 4;

// The base's Awake (which may publish an Instance) runs first, then the one log line.
template <class Screen>
class StandIn : public Screen, public RecordingStandIn {
protected:
    void Awake() override {
        Screen::Awake();
        // The key is a string_view, which cannot be joined to a literal with +, hence the
        // std::string made from it.
        platform::Log::Warning("[Lobby] " + std::string(Screen::kTemplate) +
                               " is not built; a stand-in shows");
    }
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

// A part of a stand-in screen: it records its calls; its screen's stand-in has logged for it.
template <class Part>
class PartStandIn : public Part, public RecordingStandIn {
protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

// Leaves only a record: no experience is spent and no level changes.
class LevelUpStandIn final : public PartStandIn<CtrPlayerDetail_LevelUp> {
public:
    void ClickPlayerLevelUp() override { Record("ClickPlayerLevelUp"); }
};

// PromotionStandIn records the same text, "ClickUpgrade". Each part has its own calls list, so the
// list that holds the entry tells which button was pressed.
class SurvivorDetailStandIn final : public PartStandIn<CampManageSurvivor> {
public:
    void ClickUpgrade() override { Record("ClickUpgrade"); }
    void ClickBackSuvivor() override { Record("ClickBackSuvivor"); }
};

class PromotionStandIn final : public PartStandIn<CampMgr_SurvivorUpgrade> {
public:
    void ClickUpgrade() override { Record("ClickUpgrade"); }
};

class CampTopbarStandIn final : public PartStandIn<CtrCampTopbar> {
public:
    void ClickBackHome() override { Record("ClickBackHome"); }
};

class StageStandIn final : public PartStandIn<SelectStage> {
public:
    void ClickActionStage() override { Record("ClickActionStage"); }
};

class MapDetailStandIn final : public PartStandIn<IPanelMapDetail> {
public:
    // No fuel is paid and no battle scene starts here.
    void ClickSearch() override { Record("ClickSearch"); }
};

// Part must be a concrete class, because a component of exactly that type is added to the new
// child. The returned reference then converts to the abstract type that the screen's field
// expects.
template <class Part>
Part& AddPart(std::string name, platform::GameObject& parent) {
    return platform::GameObject::Create(std::move(name), &parent).AddComponent<Part>();
}

class CampManagesStandIn final : public StandIn<CtrCampManages> {
public:
    void SeletTap(int32_t index) override { Record("SeletTap " + std::to_string(index)); }
};

void FillCampManages(platform::GameObject& root) {
    CtrCampManages& camp = root.AddComponent<CampManagesStandIn>();
    camp.ctrPlayerLevelUp = AddPart<LevelUpStandIn>("ctrPlayerLevelUp", root);
    camp.ctrPlayerUpgrade = AddPart<SurvivorDetailStandIn>("ctrPlayerUpgrade", root);
    camp.ctrUpgadeDetail = AddPart<PromotionStandIn>("ctrUpgadeDetail", root);
    camp.ctrCampTopbar = AddPart<CampTopbarStandIn>("ctrCampTopbar", root);
}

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
    // The interface promises that this call shows the panel, so the object is activated as well as
    // the call recorded; no mission content is filled in.
    void OpenMissionPanel() override {
        Record("OpenMissionPanel");
        gameObject().SetActive(true);
    }
};

// PanelSearch is abstract only through its pure virtual destructor, so the implicit destructor
// here is enough to make this class creatable. It has no call to override.
class SearchStandIn final : public StandIn<PanelSearch> {};

class ChangeGroupNameStandIn final : public StandIn<PanelChangeGroupName> {};

class MapPanelStandIn final : public StandIn<CtrMapPanel> {
public:
    void ClickMapReady() override { Record("ClickMapReady"); }
    // Hides the map's object after noting the call; the component keeps its record while inactive.
    void GoAgit() override {
        Record("GoAgit");
        gameObject().SetActive(false);
    }
};

class StoreStandIn final : public StandIn<PanelStore> {
public:
    // The tab number is recorded as passed, without the interface's redirect for a locked special
    // menu: OpenStore(0) gives "OpenStore 0".
    void OpenStore(int32_t index) override {
        Record("OpenStore " + std::to_string(index));
        gameObject().SetActive(true);
    }
};

// The map list with the stage icons 0-3 and the detail panel.
void FillMapPanel(platform::GameObject& root) {
    CtrMapPanel& map = root.AddComponent<MapPanelStandIn>();
    platform::GameObject& list = platform::GameObject::Create("scrollPanel", &root);
    map.scrollPanel = list;
    // Name and position grow together: index 2 makes the child "stage2", which is the third entry
    // appended to stages.
    for (int index = 0; index < kStageIcons; ++index) {
        map.stages.emplace_back(AddPart<StageStandIn>("stage" + std::to_string(index), list));
    }
    // A child of the root and not of the list, so it stays outside scrollPanel's subtree.
    map.PanelMapDetail_ = AddPart<MapDetailStandIn>("PanelMapDetail", root);
}

// For screens without parts to fill. The lambda needs no capture, since S is fixed at compile
// time.
template <class S>
void Add(platform::TemplateRegistry& templates, std::string_view key) {
    templates.RegisterMissing(std::string(key), [](platform::GameObject& root) { root.AddComponent<S>(); });
}

}  // namespace

// Camp and map go through their own fillers because their references need children; the other six
// need just the component.
void NeighbourStandIns::Register(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(std::string(CtrCampManages::kTemplate), &FillCampManages);
    Add<ExpBuffStandIn>(templates, CtrExpBuff::kTemplate);
    Add<BulletBuffStandIn>(templates, CtrBulletBuff::kTemplate);
    Add<MissionStandIn>(templates, PanelMission::kTemplate);
    Add<SearchStandIn>(templates, PanelSearch::kTemplate);
    Add<ChangeGroupNameStandIn>(templates, PanelChangeGroupName::kTemplate);
    templates.RegisterMissing(std::string(CtrMapPanel::kTemplate), &FillMapPanel);
    Add<StoreStandIn>(templates, PanelStore::kTemplate);
}
