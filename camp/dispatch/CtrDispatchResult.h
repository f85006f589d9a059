#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/result/MapRewardItemData.h"
#include "camp/dispatch/ResourceItem_Card.h"
#include "camp/widgets/CtrPlayerCard.h"
#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class DispatchItemInfo;

namespace camp {

class PanelDispatch_Item;
class PanelDispatch_Item_Search;

// The result of a finished mission: the squad's experience, two or five pieces of loot from its place's
// reward table and the survivors who came back infected. All of it is rolled once, at the first opening,
// and kept in the mission's record (saved at once, the infections on the survivors too); later openings
// show the kept roll. One advert doubles the roll once, another cures the infected; the claim pays it
// all, frees the squad and takes the mission off the board.
class CtrDispatchResult final : public platform::Behaviour {
public:
    static constexpr int32_t kAdvertHeal = 1;
    static constexpr int32_t kAdvertDouble = 2;
    static constexpr float kLoadingSeconds = 10.f;
    static constexpr float kNoBalance = 1.f;

    platform::Ref<PanelDispatch_Item> item;
    int32_t exp = 0;
    platform::Ref<platform::Text> textExp;
    float balanceValue = kNoBalance;
    int32_t countReward = 2;
    std::vector<MapRewardItemData> listItemData;
    std::vector<MapRewardItemData> listSeletedItem;
    std::vector<platform::Ref<ResourceItem_Card>> rewardItems;
    std::vector<platform::Ref<::CtrPlayerCard>> playerItems;
    platform::Ref<platform::GameObject> objEmpty;
    platform::Ref<platform::GameObject> objDefault;
    platform::Ref<platform::Button> btnHealPlayer;
    platform::Ref<platform::Button> btnRewardAd;
    bool bSkipSerum = false;
    // Never set by the game itself.
    bool bHellMode = false;
    platform::Ref<LoadingProgress> loading;
    int32_t _indexWifi = 0;

    // Shows the view's mission; rolls its result first when it has none yet (infections only with
    // enableFail).
    void SetData(PanelDispatch_Item_Search& view, bool enableFail);
    void SetRewardBalanceValue();
    void GetRewardListItem(int32_t mapID);
    const MapRewardItemData* FindMapRewardItemData(int32_t rate) const;
    void SetItemLoop();
    void ClickReward();
    void ClickClose();
    // Adds count to the World counter of the item; an unknown id pays nothing.
    static void GetItem(int32_t id, int32_t count);

    void ClickHeal_Ad();
    void ClickReward_Ad();
    // The spinner around the reachability test, then the advert or the network warning.
    void CheckWifi();
    static bool checkInternetConnection();
    void CheckWifi_Success();
    void CheckWifi_Fail();
    // Awaits the advert for the pending button; a panel destroyed meanwhile, or one that shows another
    // mission by then, is left alone.
    platform::Task<void> ShowAdRewardAsync();
    void SetHealPlayers();
    void SetDoubleReward();

    // The shown mission, or null.
    DispatchItemInfo* Mission() const;

private:
    void Roll(DispatchItemInfo& mission, bool enableFail);
    void RollInfections(DispatchItemInfo& mission);
    void ShowExp();
    void ShowLoot();
    void ShowInfected(const DispatchItemInfo& mission);
    void EnableAdvert(int32_t index, bool enabled);
};

}  // namespace camp
