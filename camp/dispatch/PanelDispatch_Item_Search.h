#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "camp/widgets/CtrPlayerCard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

class DispatchItemInfo;

namespace camp {

class CtrDispatchResult;
class PanelDispatch_Item;
class Popup_Dispatch_Finish;

// The view of a running or finished mission. While it runs: the place, the squad, the time left and the
// bullet price of finishing now, checked every half second while the view is shown; a mission whose end
// has passed turns finished (also at the next showing of a view that was hidden meanwhile). A finished
// mission opens its result; a running one can be finished early for bullets or cancelled.
class PanelDispatch_Item_Search final : public platform::Behaviour {
public:
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr std::string_view kBulletShortageTerm = "강화 총알이 부족합니다.";
    static constexpr std::string_view kCountParameter = "count";
    static constexpr int32_t kShownMembers = 5;

    platform::Ref<PanelDispatch_Item> ctrDisPatchItem;
    platform::Ref<platform::LocalizedText> textMapName;
    platform::Ref<platform::Text> textDispatchTime;
    platform::Ref<platform::LocalizedText> textCountPlayer;
    platform::Ref<platform::Text> textPriceFinish;
    std::vector<platform::Ref<::CtrPlayerCard>> playerCards;
    std::vector<platform::Ref<platform::GameObject>> objStars;
    platform::Ref<platform::GameObject> objProcess;
    platform::Ref<platform::GameObject> objFinish;
    platform::Ref<Popup_Dispatch_Finish> popupFinish;
    platform::Ref<CtrDispatchResult> ctrDispatchResult;
    // The price last shown; 0 until the first check.
    int32_t priceFinish = 0;
    // The running mission's end; none before it is set.
    std::optional<platform::DateTime> startTime_DispatchItem;

    void SetData();
    platform::Routine CheckWaitTime();
    // MgrTime::GetPrice of the seconds left until the end.
    int32_t GetPriceFinish() const;
    void ClickFinishByBullet();
    void SetFinishByBullet();
    void ClickDispatchResult();
    void ClickCancel();

    // The entry's mission, or null.
    DispatchItemInfo* Mission() const;
    // The mission runs and its end lies ahead.
    bool Running() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTime(DispatchItemInfo& mission);
    void ShowFinished(bool finished);
    void ShowLeft();
    void ShowSquad(const DispatchItemInfo& mission);
    double SecondsLeft() const;
    void RestartCheck();
    void StopCheck();

    platform::RoutineHandle check_;
};

}  // namespace camp
