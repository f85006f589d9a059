#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game_state/records/DispatchItemInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

class CtrDispatch;
class PanelDispatch_Ready_PlayerItem;
class WeaponItem_DispatchReady;

// The squad choice of an offered mission: one entry per owned survivor, the four need blocks, and the
// mission's time and infection chance under the squad factor of the survivors ticked. The start button
// shows exactly when every need is met; the start acts on a mission still offered only.
class CtrDispatchReady final : public platform::Behaviour {
public:
    static constexpr std::string_view kPlayerItemTemplate = "Camp/PanelDispatch_Ready_PlayerItem";
    // The entries stand in one row, this far apart.
    static constexpr float kItemSpacing = 270.f;

    platform::Ref<CtrDispatch> ctrDispatch;
    platform::Ref<platform::GameObject> tfContents;
    platform::Ref<platform::GameObject> objDispatchButton;
    platform::Ref<platform::Text> textRateFail;
    platform::Ref<platform::Text> textDispatchTime;
    std::array<platform::Ref<WeaponItem_DispatchReady>, 4> weaponInfos;
    std::vector<platform::Ref<PanelDispatch_Ready_PlayerItem>> listPlayerItem;
    int32_t countWeapon01 = 0;
    int32_t countWeapon02 = 0;
    int32_t countWeapon03 = 0;
    int32_t countWeapon04 = 0;
    float balanceValue = 1.f;
    std::shared_ptr<DispatchItemInfo> dispatchItemInfo;

    void SetData(const std::shared_ptr<DispatchItemInfo>& info);
    void SetBalanceValue();
    void ClearPlayerList();
    void SetWeaponInfo();
    void UpdatePlayerWeaponCount();
    void ClickDispatch();
    void SetDispatchInfo();

private:
    int32_t& CountOf(int32_t weaponType);
    // The ticked survivors in the order of the list, and their tier sum.
    std::vector<const PlayerInfo*> Squad(int64_t& tierSum) const;
};

}  // namespace camp
