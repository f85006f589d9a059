#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game_state/screens/IMgrNewItems.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "title_lobby/lobby/ILobbyBadges.h"

class PlayerInfo;

// The lobby's badges: the small red dots on the buttons behind which something can be done now. Each
// check recomputes one badge from the game state, showing it when its condition holds and hiding it
// otherwise. Every badge starts hidden when the lobby loads; the checks run a second later and again
// whenever a screen changes what a badge depends on.
//
// The badges are scene wiring; one that is not wired is passed over. The side-menu badges add up to the
// dot on the menu's handle, which shows only while the menu is closed.
class MgrNewItems : public platform::Behaviour, public IMgrNewItems, public ILobbyBadges {
public:
    static constexpr float kStartSeconds = 1.f;
    static constexpr std::string_view kPlayerSearchKey = "bPlayerSearch";
    static constexpr std::string_view kSpecialStoreKey = "bSpecialStore_Daily";
    static constexpr std::string_view kSpinFreeKey = "SpinFree";
    static constexpr std::string_view kSaveDataKey = "bSaveData";

    // The live badge manager, or null.
    static MgrNewItems* Instance();

    // The six buildings on the map, and the house (which no check shows).
    platform::Ref<platform::GameObject> objWaterTank;
    platform::Ref<platform::GameObject> objFoodInven;
    platform::Ref<platform::GameObject> objWell;
    platform::Ref<platform::GameObject> objFarm;
    platform::Ref<platform::GameObject> objWall;
    platform::Ref<platform::GameObject> objFence;
    platform::Ref<platform::GameObject> objHouse;
    platform::Ref<platform::GameObject> objSearchPlayer;
    // The side menu: its handle and entries (the safe and ranking ones have no check).
    platform::Ref<platform::GameObject> objHidden;
    platform::Ref<platform::GameObject> objHidden_Special;
    platform::Ref<platform::GameObject> objHidden_Safebox;
    platform::Ref<platform::GameObject> objHidden_Mission;
    platform::Ref<platform::GameObject> objHidden_Spin;
    platform::Ref<platform::GameObject> objHidden_Rank;
    platform::Ref<platform::GameObject> objHidden_Setting;
    platform::Ref<platform::GameObject> objHidden_Setting_Save_;
    platform::Ref<platform::GameObject> objHidden_Mail;
    platform::Ref<platform::GameObject> objStore_Upgrade;
    // The bottom bar (the camp and search ones have no check).
    platform::Ref<platform::GameObject> objBottom_Camp;
    platform::Ref<platform::GameObject> objBottom_Search;
    platform::Ref<platform::GameObject> objBottom_Player;
    platform::Ref<platform::GameObject> objBottom_Store;
    platform::Ref<platform::GameObject> objBottom_Friend;
    platform::Ref<platform::GameObject> objBottom_BookList;
    platform::Ref<platform::GameObject> objBottom_Dispatch;
    platform::Ref<platform::GameObject> objBottom_Arcade;

    // The side menu is open (kept by the side menu).
    bool bIsOpenHiddenMenu = false;
    // Some side-menu badge shows; recomputed by Check_HiddenMenu.
    bool bEnable_Hidden = false;
    // The promotion recipe last looked up: items and counts, slot 1 first.
    std::vector<int32_t> listRecipeItemID;
    std::vector<int32_t> listRecipeItemCount;

    platform::GameObject* objHidden_Setting_Save() override { return objHidden_Setting_Save_.get(); }

    // The day's survivor search is not used yet.
    void Check_SearchPlayer();
    // Per building: below its top level, not under construction, and its material covers the next
    // level's price (wood; fence material for the fence).
    void Check_UpgradeBuilding() override;
    // The bottle caps cover at least one upgrade-shop price.
    void Check_UpgradeStoreItem();
    // Some owned survivor can be promoted.
    void Check_UpgradePlayer() override;
    // The social account is not linked.
    void Check_Friend();
    // The arcade tickets are full after the hourly refill (which this check applies and stores).
    void Check_ArcadePlayInfo();
    void Check_BookList();
    void Check_Dispatch() override;
    // The special-store, mission, roulette and mail badges, and the handle's dot from them.
    void Check_HiddenMenu() override;
    void Check_Hidden_SpecialStore();
    // A daily mission or an achievement can be claimed.
    void Check_Hidden_Mission();
    // The day's free roulette is not used yet.
    void Check_Hidden_Spin();
    // The mail box holds unclaimed mail, as last counted.
    void Check_Hidden_Mail();
    // The day's server save is not made yet.
    void Check_Hidden_Setting();

    // The survivor's recipe is found, not empty, and every item of it is owned in its count.
    bool EnableUpgradePlayer(const PlayerInfo& info);
    // Fills the recipe lists from the survivor's promotion recipe; both empty when there is none.
    void GetRecipeData(const PlayerInfo& info);
    // The owned count of a battle item (201-208) or badge (401-403); 0 for any other id.
    static int32_t GetItemCount(int32_t id);
    void ForceGiftBox();
    void Check_GiftBox() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine StartCo();
    void HideAll();
    // Shows or hides a wired badge; one not wired is passed over.
    static void Show(const platform::Ref<platform::GameObject>& badge, bool shown);
    // A side-menu badge: shown or hidden, and bEnable_Hidden set when shown.
    void ShowHidden(const platform::Ref<platform::GameObject>& badge, bool shown);
    static bool DailyClaimable();
    static bool AchievementClaimable();
};
