/*
 * Turns game state into badge visibility: the checks read World, MgrData, MgrTime, MgrMission,
 * stored preferences or the mail manager and end in Show, or in ShowHidden for side-menu entries.
 * ShowHidden also raises the shared flag bEnable_Hidden, which Check_HiddenMenu lowers before its
 * sub-checks and reads after them, so that order matters. The promotion check works through a
 * second shared state, the two recipe lists, refilled for each survivor it tests. World and the
 * data, time and mission managers are used without a null test, so they must be live before a
 * check that reads them runs.
 */
#include "title_lobby/lobby/MgrNewItems.h"

#include <fmt/format.h>
#include <array>

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/records/TicketClock.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Routine.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "tables/mission_table.h"
#include "tables/promote_recipe.h"

namespace {

// Reaching the target exactly is enough: 5 of 5 can be claimed, 4 of 5 cannot.
bool Claimable(int32_t progress, int32_t target) {
    return progress >= target;
}

}  // namespace

// The slot holds the interface, so it is cast back to this class; an empty slot, or one filled by
// another implementation, gives null.
MgrNewItems* MgrNewItems::Instance() {
    return dynamic_cast<MgrNewItems*>(IMgrNewItems::slot.get());
}

// One object answers for both interfaces, so it fills both slots; OnDestroy gives each back
// separately.
void MgrNewItems::Awake() {
    IMgrNewItems::slot.Fill(*this);
    ILobbyBadges::slot.Fill(*this);
}

void MgrNewItems::Start() {
    StartCoroutine(StartCo());
}

// A slot is cleared only while it still holds this object, so a manager destroyed after its
// successor's Awake does not wipe out the successor.
void MgrNewItems::OnDestroy() {
    if (IMgrNewItems::slot.get() == this) {
        IMgrNewItems::slot.Clear();
    }
    if (ILobbyBadges::slot.get() == this) {
        ILobbyBadges::slot.Clear();
    }
}

// Hiding comes before the wait, so badges left active in the scene do not show stale dots during
// the first second.
platform::Routine MgrNewItems::StartCo() {
    HideAll();
    co_await platform::WaitForSeconds(kStartSeconds);
    Check_SearchPlayer();
    Check_UpgradeBuilding();
    Check_UpgradeStoreItem();
    Check_ArcadePlayInfo();
    Check_UpgradePlayer();
    Check_Friend();
    Check_HiddenMenu();
    Check_BookList();
    Check_Dispatch();
}

void MgrNewItems::HideAll() {
    // The list holds pointers to the members, so the loop visits the fields themselves without
    // copying any reference.
    for (const platform::Ref<platform::GameObject>* badge :
         {&objWaterTank,       &objFoodInven,     &objWell,         &objFarm,           &objWall,
          &objFence,           &objHouse,         &objSearchPlayer, &objHidden,         &objHidden_Special,
          &objHidden_Mission,  &objHidden_Spin,   &objHidden_Rank,  &objHidden_Setting, &objBottom_Camp,
          &objBottom_Search,   &objBottom_Player, &objBottom_Store, &objBottom_Friend,  &objBottom_BookList,
          &objBottom_Dispatch, &objBottom_Arcade, &objHidden_Mail}) {
        Show(*badge, false);
    }
}

void MgrNewItems::Show(const platform::Ref<platform::GameObject>& badge, bool shown) {
    if (platform::GameObject* object = badge.get()) {
        object->SetActive(shown);
    }
}

// The flag is only raised here, so a hidden badge never cancels one shown before it. A sub-check
// called on its own therefore cannot lower the flag, and it leaves the handle's dot as it was.
void MgrNewItems::ShowHidden(const platform::Ref<platform::GameObject>& badge, bool shown) {
    Show(badge, shown);
    if (shown) {
        bEnable_Hidden = true;
    }
}

// ---- the checks -----------------------------------------------------------------------------------------

void MgrNewItems::Check_SearchPlayer() {
    Show(objSearchPlayer, !Prefs2::GetBool(kPlayerSearchKey));
}

void MgrNewItems::Check_UpgradeBuilding() {
    const World& world = *World::Instance();
    const MgrData& data = *MgrData::Instance();
    const MgrTime& time = *MgrTime::Instance();
    // One row per building; the badge is a reference into this object, so the table is meant for
    // use within this call only.
    struct Building {
        const platform::Ref<platform::GameObject>& badge;
        int32_t level;
        bool building;
        int32_t material;
        int32_t price;
    };
    // Read once, since five of the six rows pay with wood; the fence row has its own material.
    const int32_t wood = world.CountWood();
    const std::array<Building, MgrTime::kBuildingCount> buildings = {{
        {objWaterTank, world.LevelWaterInven(), time.bBuilding01, wood, data.GetPrice_WaterInven()},
        {objFoodInven, world.LevelFoodInven(), time.bBuilding02, wood, data.GetPrice_FoodInven()},
        {objWell, world.LevelWell(), time.bBuilding03, wood, data.GetPrice_Well()},
        {objFarm, world.LevelFarm(), time.bBuilding04, wood, data.GetPrice_Farm()},
        {objWall, world.LevelDefenceWall(), time.bBuilding05, wood, data.GetPrice_DefenceWall()},
        {objFence, world.LevelFence(), time.bBuilding06, world.CountFence(), data.GetPrice_Fence()},
    }};
    for (std::size_t n = 0; n < buildings.size(); ++n) {
        const Building& building = buildings[n];
        // Building numbers start at 1 and the rows at 0, so the row order must match MgrTime's
        // numbering: the well, at index 2, asks for TopLevel(3). Moving a row would compare it
        // with another building's top level.
        const int32_t top = MgrTime::TopLevel(static_cast<int32_t>(n) + 1);
        // Having exactly the price is enough: with 50 wood and a price of 50 the badge shows,
        // unless the building is at its top level or already under construction.
        Show(building.badge,
             building.level < top && !building.building && building.material >= building.price);
    }
}

void MgrNewItems::Check_UpgradeStoreItem() {
    const MgrData& data = *MgrData::Instance();
    const int32_t caps = World::Instance()->CountCap();
    const std::array<int32_t, 15> prices = {
        data.GetPrice_FindFood(),
        data.GetPrice_FindWater(),
        data.GetPrice_FindWood(),
        data.GetPrice_FindParts(),
        data.GetPrice_BattleBook(),
        data.price_Armor,
        data.price_Bomb,
        data.price_Knife,
        data.price_Can,
        data.price_Com,
        data.price_Grip,
        data.price_Mag,
        data.price_BestWeapon,
        data.price_Brain,
        data.price_Car,
    };
    bool affordable = false;
    for (const int32_t price : prices) {
        // The result is the same as comparing with the cheapest price: 30 caps against 50, 30 and
        // 80 turns true at the second price and stays true.
        affordable = affordable || caps >= price;
    }
    Show(objStore_Upgrade, affordable);
    Show(objBottom_Store, affordable);
}

// Stops at the first survivor who can be promoted, passing over null entries. As
// EnableUpgradePlayer refills the recipe lists, they afterwards hold the recipe of the last
// survivor tested.
void MgrNewItems::Check_UpgradePlayer() {
    const std::vector<std::shared_ptr<PlayerInfo>> players = World::Instance()->listPlayer;
    for (const std::shared_ptr<PlayerInfo>& player : players) {
        if (player != nullptr && EnableUpgradePlayer(*player)) {
            Show(objBottom_Player, true);
            return;
        }
    }
    Show(objBottom_Player, false);
}

void MgrNewItems::Check_Friend() {
    Show(objBottom_Friend, MgrData::Instance()->stateFacebookLogin == 0);
}

void MgrNewItems::Check_ArcadePlayInfo() {
    // Taken by reference, so the refilled count below is written into World and not into a copy.
    ArcadeInfo& arcade = World::Instance()->arcadeInfo;
    // Full tickets need no refill, so the stored clock is neither read nor changed on this path.
    if (arcade.countTicket >= TicketClock::kMaxTickets) {
        Show(objBottom_Arcade, true);
        return;
    }
    platform::Preferences& prefs = platform::Engine::Current().preferences();
    const std::string stored = prefs.GetString(TicketClock::kKey, TicketClock::kNull);
    // The refill is worked out from the count, the stored clock text and the present time. It is
    // applied before the badge is decided, so a refill that reaches the maximum now shows the dot
    // in this same check.
    const TicketClock::Refill refill = TicketClock::Refresh(arcade.countTicket, stored, platform::Time::Now());
    arcade.countTicket = refill.countTicket;
    // Written back only when the text changed, which spares a preferences write on every other
    // check.
    if (refill.storedText != stored) {
        prefs.SetString(TicketClock::kKey, refill.storedText);
    }
    Show(objBottom_Arcade, refill.countTicket >= TicketClock::kMaxTickets);
}

void MgrNewItems::Check_BookList() {
    Show(objBottom_BookList, MgrData::Instance()->Check_BookListReward());
}

void MgrNewItems::Check_Dispatch() {
    Show(objBottom_Dispatch, MgrData::Instance()->Check_DispatchList());
}

void MgrNewItems::Check_HiddenMenu() {
    // Must be lowered first: the sub-checks can only raise it, so a true left from an earlier run
    // would keep the handle's dot on after the last entry was dealt with.
    bEnable_Hidden = false;
    Check_Hidden_SpecialStore();
    Check_Hidden_Mission();
    Check_Hidden_Spin();
    Check_Hidden_Mail();
    // Read after all four sub-checks. With unclaimed mail alone, the handle shows its dot while
    // the menu is closed and none while it is open.
    Show(objHidden, !bIsOpenHiddenMenu && bEnable_Hidden);
}

void MgrNewItems::Check_Hidden_SpecialStore() {
    ShowHidden(objHidden_Special, Prefs2::GetBool(kSpecialStoreKey));
}

void MgrNewItems::Check_Hidden_Mission() {
    // The achievements are looked through only when no daily mission can be claimed.
    ShowHidden(objHidden_Mission, DailyClaimable() || AchievementClaimable());
}

void MgrNewItems::Check_Hidden_Spin() {
    ShowHidden(objHidden_Spin, !Prefs2::GetBool(kSpinFreeKey));
}

void MgrNewItems::Check_Hidden_Mail() {
    const OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail();
    // Without a mail manager the count is taken as zero, so the badge is hidden.
    const int32_t count = mail != nullptr ? mail->GetUnclaimedMailCount() : 0;
    const bool unclaimed = count > 0;
    // Logs the badge's wiring beside the count, so a dot missing for want of wiring can be told
    // from an empty mail box.
    platform::Log::Info(fmt::format("[Badge] Check_Hidden_Mail: count={}, hasUnclaimed={}, objHidden_Mail={}",
                                    count, unclaimed ? "True" : "False",
                                    objHidden_Mail.alive() ? "assigned" : "NULL"));
    ShowHidden(objHidden_Mail, unclaimed);
}

void MgrNewItems::Check_Hidden_Setting() {
    const bool unsaved = !Prefs2::GetBool(kSaveDataKey);
    ShowHidden(objHidden_Setting, unsaved);
    Show(objHidden_Setting_Save_, unsaved);
}

// Forces nothing on: it recomputes the side-menu badges, which still follow their conditions.
void MgrNewItems::ForceGiftBox() {
    Check_HiddenMenu();
}

// ---- missions -------------------------------------------------------------------------------------------

bool MgrNewItems::DailyClaimable() {
    const std::vector<std::shared_ptr<DailyMissionData>> missions = MgrMission::Instance()->listDailyMission;
    for (const std::shared_ptr<DailyMissionData>& mission : missions) {
        // Ids outside 0 to kDailyKinds - 1 are passed over before DailyCounter is asked for them,
        // as are null and completed missions.
        if (mission == nullptr || mission->bComplete || mission->id < 0 ||
            mission->id >= MgrMission::kDailyKinds) {
            continue;
        }
        // Progress counts from the mission's start: a counter at 12 with startCount 9 gives 3,
        // which meets a totalCount of 3.
        if (Claimable(MgrMission::DailyCounter(mission->id) - mission->startCount, mission->totalCount)) {
            return true;
        }
    }
    return false;
}

bool MgrNewItems::AchievementClaimable() {
    const std::vector<MissionCurrentData>& missions = MgrMission::Instance()->listMission;
    for (std::size_t position = 0; position < missions.size(); ++position) {
        const MissionCurrentData& mission = missions[position];
        if (mission.bComplete || mission.info == nullptr) {
            continue;
        }
        // The counter is chosen by the position in listMission, so the list's order matters; a
        // position without a counter is passed over.
        const std::optional<int32_t> counter = MgrMission::AchievementCounter(static_cast<int32_t>(position));
        if (!counter) {
            continue;
        }
        // Unlike a daily mission, an achievement is measured by the whole counter, with no
        // starting value taken off.
        if (Claimable(*counter, mission.info->_check_count)) {
            return true;
        }
    }
    return false;
}

// ---- promotions -----------------------------------------------------------------------------------------

void MgrNewItems::GetRecipeData(const PlayerInfo& info) {
    // Cleared before the lookup, so a survivor without a recipe leaves empty lists and not the
    // previous survivor's items.
    listRecipeItemID.clear();
    listRecipeItemCount.clear();
    const promote_recipeRow* row =
        MgrData::GetPlayerUpradeRecipe(info.playerTier, info.playerGrade, info.playerWeaponType);
    if (row == nullptr) {
        return;
    }
    for (const auto& [item, count] : MgrData::GetPlayerUpgradeItems(*row)) {
        // The lists run in parallel: index n in both describes the same recipe slot, so they must
        // be filled together.
        listRecipeItemID.push_back(item);
        listRecipeItemCount.push_back(count);
    }
}

bool MgrNewItems::EnableUpgradePlayer(const PlayerInfo& info) {
    GetRecipeData(info);
    // Needed because the loop below would find nothing lacking in an empty recipe and report the
    // survivor as ready.
    if (listRecipeItemID.empty()) {
        return false;
    }
    for (std::size_t n = 0; n < listRecipeItemID.size(); ++n) {
        // One short item is enough to refuse: needing two of 201 and one of 401 while owning two
        // and none fails at the second.
        if (GetItemCount(listRecipeItemID[n]) < listRecipeItemCount[n]) {
            return false;
        }
    }
    return true;
}

// An unknown id counts as none owned, so a recipe asking for at least one of it is never met. A
// new recipe item needs its own case here.
int32_t MgrNewItems::GetItemCount(int32_t id) {
    const World& world = *World::Instance();
    switch (id) {
        case 201:
            return world.CountArmor();
        case 202:
            return world.CountBomb();
        case 203:
            return world.CountKnife();
        case 204:
            return world.CountCan();
        case 205:
            return world.CountCompensator();
        case 206:
            return world.CountMagazine();
        case 207:
            return world.CountScope();
        case 208:
            return world.CountGrip();
        case 401:
            return world.CountUpgradeItem01();
        case 402:
            return world.CountUpgradeItem02();
        case 403:
            return world.CountUpgradeItem03();
        default:
            return 0;
    }
}
