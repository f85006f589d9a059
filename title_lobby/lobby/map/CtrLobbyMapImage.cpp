/*
 * Passes building events, given as an index, on to the matching countdown, picture and popups.
 * Awake registers the object in two interface slots, through which other code reaches it, and
 * OnDestroy withdraws it. SetLevelUp is the longest path: it refreshes the survival panel and the
 * picture, then uses TimerOf to reject unknown indices before it touches the countdown, popups and
 * toast.
 */
#include "title_lobby/lobby/map/CtrLobbyMapImage.h"

#include <array>
#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"

namespace {

// The toast of each building's finished upgrade, by index.
constexpr std::array<std::string_view, 6> kToasts = {
    "물탱크가 업그레이드 되었습니다.", "식량창고가 업그레이드 되었습니다.", "우물이 업그레이드 되었습니다.",
    "농장이 업그레이드 되었습니다.",   "방어벽이 업그레이드 되었습니다.",   "철조망이 업그레이드 되었습니다.",
};

// Works for any component type with a SetData method and skips references that are no longer live.
template <class T>
void Refresh(const platform::Ref<T>& screen) {
    if (T* live = screen.get()) {
        live->SetData();
    }
}

}  // namespace

CtrLobbyMapImage* CtrLobbyMapImage::Instance() {
    // The cast gives null both for an empty slot and for one held by a different implementation.
    return dynamic_cast<CtrLobbyMapImage*>(ICtrLobbyMapImage::slot.get());
}

void CtrLobbyMapImage::Awake() {
    ICtrLobbyMapImage::slot.Fill(*this);
    ILobbyMapImage::slot.Fill(*this);
}

void CtrLobbyMapImage::OnDestroy() {
    // A slot is cleared only while it still holds this object, so a newer map image that has taken
    // it over stays registered.
    if (ICtrLobbyMapImage::slot.get() == this) {
        ICtrLobbyMapImage::slot.Clear();
    }
    if (ILobbyMapImage::slot.get() == this) {
        ILobbyMapImage::slot.Clear();
    }
}

// The order of this table defines the building index and must match kToasts and the cases of
// RefreshPopup. An index outside 0 to 5 gives null.
const platform::Ref<LobbyBuilding_TimeInfo>* CtrLobbyMapImage::TimerOf(int32_t index) const {
    const std::array<const platform::Ref<LobbyBuilding_TimeInfo>*, 6> timers = {
        &ctrTimer_WaterInven, &ctrTimer_FoodInven,   &ctrTimer_Well,
        &ctrTimer_Farm,       &ctrTimer_DefenceWall, &ctrTimer_Fence,
    };
    return index >= 0 && index < static_cast<int32_t>(timers.size()) ? timers[index] : nullptr;
}

void CtrLobbyMapImage::SetData() {
    for (int32_t index = 0; index < 6; ++index) {
        // The loop stays within the table, so TimerOf can't return null here.
        Refresh(*TimerOf(index));
    }
}

void CtrLobbyMapImage::StartTimer(int32_t index) {
    if (const platform::Ref<LobbyBuilding_TimeInfo>* timer = TimerOf(index)) {
        Refresh(*timer);
    }
}

void CtrLobbyMapImage::SetLevelUp(int32_t index) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        Refresh(lobby->lobbySurvivalInfo);
    }
    // Runs before the index is checked, so even an unknown index plays the upgrade sound.
    SetMapImage(index);
    const platform::Ref<LobbyBuilding_TimeInfo>* timer = TimerOf(index);
    if (timer == nullptr) {
        return;
    }
    Refresh(*timer);
    RefreshPopup(index);
    if (GameManager* manager = GameManager::Instance()) {
        // The toast lookup is in range because TimerOf has already turned away indices outside 0
        // to 5.
        manager->BottomToast(platform::Localization::Current().Translate(kToasts[index]));
    }
}

void CtrLobbyMapImage::RefreshPopup(int32_t index) {
    switch (index) {
        case 0:
            Refresh(panel_UpgradeWaterInven);
            break;
        case 1:
            Refresh(panel_UpgradeFoodInven);
            break;
        case 2:
            Refresh(panel_UpgradeWell);
            break;
        case 3:
            Refresh(panel_UpgradeFarm);
            break;
        // Only 4 and 5 arrive here, since SetLevelUp returns early for unknown indices.
        default:
            // The wall's strength depends on the fence and the other way round.
            Refresh(panel_UpgradeWall);
            Refresh(panel_UpgradeFence);
            break;
    }
}

void CtrLobbyMapImage::SetMapImage(int32_t index) {
    SoundManager::Instance()->PlayEffect(kUpgradeSound);
    const std::array<const platform::Ref<BuildingFirstSet>*, 4> pictures = {
        &ctrBuilding_WaterInven, &ctrBuilding_FoodInven, &ctrBuilding_Well, &ctrBuilding_Farm};
    // The wall (4) and fence (5) have no picture in the table, so for them only the sound plays.
    if (index >= 0 && index < static_cast<int32_t>(pictures.size())) {
        Refresh(*pictures[index]);
    }
}
