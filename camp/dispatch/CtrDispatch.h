#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "camp/manage/CtrCampTopbar.h"
#include "game_state/records/DispatchItemInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

namespace camp {

class CtrDispatchReady;
class PanelDispatch_Item;
class PanelDispatch_Item_Ready;

// The dispatch board, the view of the camp panel's dispatch tab. Each showing rebuilds it from the
// mission list and the new-mission timer: at most five missions, finished ones first, then offered,
// running, the waiting entry and the hidden ones. It rerolls one offered mission for a rewarded advert,
// all offered ones for bullets, cancels a running mission and slides the squad choice in and out.
class CtrDispatch final : public platform::Behaviour {
public:
    static constexpr std::string_view kNetworkWarning = "Panels/Popup_warning_networking";
    static constexpr std::string_view kBulletShortageTerm = "강화 총알이 부족합니다.";
    static constexpr float kWarningSeconds = 2.f;
    static constexpr float kColumnInX = 105.6f;
    static constexpr float kColumnOutX = -205.6f;
    static constexpr float kBoardOutX = -1800.f;
    static constexpr float kReadyOutX = 1334.f;
    static constexpr float kViewSeconds = 0.2f;
    static constexpr float kColumnSeconds = 0.15f;
    static constexpr int32_t kBoardMode = 3;
    static constexpr int32_t kSquadMode = 5;
    static constexpr int32_t kAdvertReroll = 1;

    std::vector<platform::Ref<PanelDispatch_Item>> items;
    platform::Ref<platform::GameObject> panelDispatch;
    platform::Ref<CtrDispatchReady> panelReady;
    platform::Ref<platform::GameObject> leftTapPanel;
    platform::Ref<CtrCampTopbar> _CtrCampTopbar;
    platform::Ref<platform::GameObject> objCancel;
    platform::Ref<PanelDispatch_Item> cancelItem;
    int32_t priceResearchAll = 50;
    platform::Ref<PanelDispatch_Item_Ready> researchItem;
    int32_t _indexWifi = 0;

    void SetData();
    void CheckWaitTime();
    void SortedListItem();
    void SetReady(const std::shared_ptr<DispatchItemInfo>& info);
    void ClickBackDispatch();
    // Rolls the mission afresh in place (same record, same place in the list) and saves the section.
    void DispatchResearch(DispatchItemInfo& info);
    void ClickDispatchSearch_Again();
    void ClickDispatchCancelOpen(PanelDispatch_Item& item);
    void ClickDispatchCancel();
    void ClickDispatchCancelClose();
    void SetResearch_Ad(PanelDispatch_Item_Ready& item);
    // Shows the lobby's spinner (when there is a lobby) around the reachability test.
    void CheckWifi(const std::function<void(bool)>& callback);
    static bool checkInternetConnection();
    void CheckWifi_Success();
    void CheckWifi_Fail();
    // The network warning under the parent, removed after 2 s.
    static void ShowNetworkWarning(platform::GameObject& parent);
    // Awaits the advert; a board destroyed meanwhile is left alone.
    platform::Task<void> ShowAdRewardAsync();

protected:
    void OnEnable() override;

private:
    void CloseReadyAtOnce();
    void Order();
    static void RemoveWhere(const std::function<bool(DispatchItemState)>& removed);
};

}  // namespace camp
