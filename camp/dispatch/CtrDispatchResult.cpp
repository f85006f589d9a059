/*
 * Rolls a finished mission's result once, shows it, lets adverts improve it and pays it out. The
 * mission's record is the lasting copy, while exp and listSeletedItem are the panel's working
 * copy; SetData loads them from the record and SetDoubleReward writes both sides, so display,
 * reopening and claim agree. Mission() is asked anew in each step, because a claim clears item. An
 * advert runs from a click through CheckWifi to a coroutine that pays only if the same mission is
 * still shown.
 */
#include "camp/dispatch/CtrDispatchResult.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "battle/result/ItemBox.h"
#include "battle/result/MapRewardLoot.h"
#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Search.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/DispatchRewardRules.h"
#include "game_state/ads/AdvertReward.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/text/NumberText.h"
#include "tables/dispatch_map_table.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using State = DispatchItemState;

// An index outside the table gives reward map 0, which then goes to the candidate search like any
// other id.
int32_t RewardMapOf(const DispatchItemInfo& mission) {
    const auto& rows = dispatch_map_table::Instance().Rows;
    if (mission.indexMap < 0 || static_cast<std::size_t>(mission.indexMap) >= rows.size()) {
        return 0;
    }
    return rows[static_cast<std::size_t>(mission.indexMap)]._reward_map_id;
}

// The kept roll as loot records: item, picture and amount.
std::vector<MapRewardItemData> PiecesOf(const DispatchItemInfo& mission) {
    // The counterpart of Keep: only these three fields are stored, so other fields of a piece have
    // their defaults here.
    std::vector<MapRewardItemData> pieces;
    for (const DispatchRewardItem& kept : mission.listRewardItem) {
        MapRewardItemData piece;
        piece.item_id = kept.item_id;
        piece.img_index = kept.img_index;
        piece.count = kept.count;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Replaces the kept roll rather than adding to it, which lets SetDoubleReward call it again. The
// braces fill the record by position, so their order has to follow the fields of
// DispatchRewardItem.
void Keep(DispatchItemInfo& mission, const std::vector<MapRewardItemData>& pieces) {
    mission.listRewardItem.clear();
    for (const MapRewardItemData& piece : pieces) {
        mission.listRewardItem.push_back({piece.item_id, piece.img_index, piece.count});
    }
}

// Stops at the int32 maximum instead of overflowing: 1073741823 becomes 2147483646, while
// 1073741824 and above become 2147483647.
int32_t Doubled(int32_t value) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    return value > kMost / 2 ? kMost : value * 2;
}

// Only numbers go into the text, so nothing needs escaping. 120 experience, 2 pieces and 3
// survivors give {"exp":120,"rewards":2,"survivors":3}.
std::string CompletedDetail(int32_t exp, std::size_t rewards, std::size_t survivors) {
    return "{\"exp\":" + std::to_string(exp) + ",\"rewards\":" + std::to_string(rewards) +
           ",\"survivors\":" + std::to_string(survivors) + "}";
}

}  // namespace

// A borrowed pointer: the entry's info owns the record. Null when the entry is gone, when it has
// no record, or after a claim has cleared item.
DispatchItemInfo* CtrDispatchResult::Mission() const {
    const PanelDispatch_Item* entry = item.get();
    return entry != nullptr ? entry->info.get() : nullptr;
}

void CtrDispatchResult::SetData(PanelDispatch_Item_Search& view, bool enableFail) {
    item = view.ctrDisPatchItem;
    DispatchItemInfo* mission = Mission();
    if (mission == nullptr) {
        return;
    }
    // An empty rewardExp is the sign that nothing was rolled yet. A roll that yields 0 still fills
    // it, so it isn't rolled again.
    if (!mission->rewardExp) {
        Roll(*mission, enableFail);
    }
    exp = mission->rewardExp.value_or(0);
    // Read back from the record even right after a roll, so the first opening shows the same data
    // as later ones.
    listSeletedItem = PiecesOf(*mission);
    EnableAdvert(kAdvertHeal, true);
    // Doubling stays closed once the record says it was used, whereas the heal button is opened at
    // each showing.
    EnableAdvert(kAdvertDouble, !mission->bDoubleReward);
    ShowExp();
    ShowLoot();
    ShowInfected(*mission);
}

// The steps before SetItemLoop prepare its inputs: the balance, bSkipSerum, countReward and the
// candidates of the map. Keep must follow it, since the record takes the finished list.
void CtrDispatchResult::Roll(DispatchItemInfo& mission, bool enableFail) {
    World& world = *World::Instance();
    SetRewardBalanceValue();
    // Uses the time from before the squad factor, so a squad that shortens the mission doesn't
    // change its experience.
    mission.rewardExp =
        DispatchRewardRules::Experience(mission.originTimeDispatch, world.groupInfo.addRate_Exp);
    listSeletedItem.clear();
    bSkipSerum = MapRewardLoot::SkipsSerum(world.CountSerum());
    countReward = DispatchRewardRules::PieceCount(platform::Engine::Current().random().RangeInt(
        DispatchRewardRules::kPieceDrawMin, DispatchRewardRules::kPieceDrawEnd));
    GetRewardListItem(RewardMapOf(mission));
    SetItemLoop();
    Keep(mission, listSeletedItem);
    mission.listInfected.clear();
    mission.bDoubleReward = false;
    // Without enableFail the list just cleared stays empty and no survivor's stateSerum is
    // touched.
    if (enableFail) {
        RollInfections(mission);
    }
    // Kept before anything else happens, so a reopening (or a restart) shows this roll.
    MgrData::Instance()->SaveData_Dispatch();
    world.SaveData();
}

void CtrDispatchResult::RollInfections(DispatchItemInfo& mission) {
    World& world = *World::Instance();
    platform::RandomSource& random = platform::Engine::Current().random();
    // Each member has a draw of their own against the same chance, so none, some or all may be
    // infected. An id the world no longer knows is passed over without a draw.
    for (const int32_t uniqueID : mission.listPlayer) {
        const std::shared_ptr<PlayerInfo> member = world.GetPlayerInfoByUniqueID(uniqueID);
        if (!member) {
            continue;
        }
        if (DispatchRewardRules::Infected(random.RangeInt(0, DispatchRewardRules::kInfectionDrawEnd),
                                          mission.rateInfection)) {
            // Noted in both places: the survivor carries the state, and the record's list tells
            // SetHealPlayers whom to cure.
            member->stateSerum = 1;
            mission.listInfected.push_back(uniqueID);
        }
    }
}

void CtrDispatchResult::SetRewardBalanceValue() {
    if (const DispatchItemInfo* mission = Mission()) {
        balanceValue = DispatchRewardRules::LootBalance(*mission, balanceValue);
    }
}

void CtrDispatchResult::GetRewardListItem(int32_t mapID) {
    listItemData = MapRewardLoot::Candidates(mapID, bHellMode);
}

// Searches the candidates of the last GetRewardListItem call.
const MapRewardItemData* CtrDispatchResult::FindMapRewardItemData(int32_t rate) const {
    return MapRewardLoot::Find(listItemData, rate);
}

// Works from the fields Roll has prepared and replaces the whole selection. Called with an old
// listItemData it would roll from the previous map's candidates.
void CtrDispatchResult::SetItemLoop() {
    const DispatchRewardRules::Bonuses bonuses = DispatchRewardRules::Bonuses::Of(*World::Instance());
    listSeletedItem =
        DispatchRewardRules::RollLoot(listItemData, countReward, bSkipSerum, bonuses, balanceValue);
}

void CtrDispatchResult::ShowExp() {
    PanelText::Write(textExp, platform::NumberText::Format(exp, platform::NumberText::Pattern::N0));
}

void CtrDispatchResult::ShowLoot() {
    for (std::size_t k = 0; k < rewardItems.size(); ++k) {
        ResourceItem_Card* card = rewardItems[k].get();
        if (card == nullptr) {
            continue;
        }
        // Cards beyond the rolled pieces are hidden. Pieces beyond the cards aren't shown but are
        // still paid, because ClickReward walks the list: with 5 pieces and 4 cards the fifth is
        // only paid.
        const bool rolled = k < listSeletedItem.size();
        card->gameObject().SetActive(rolled);
        if (rolled) {
            card->SetItem(listSeletedItem[k].img_index);
            card->SetCount(listSeletedItem[k].count);
        }
    }
}

void CtrDispatchResult::ShowInfected(const DispatchItemInfo& mission) {
    World& world = *World::Instance();
    std::size_t shown = 0;
    // All cards are switched off first, so a shorter list after a cure or for another mission
    // leaves no old faces behind.
    for (const platform::Ref<::CtrPlayerCard>& card : playerItems) {
        if (::CtrPlayerCard* live = card.get()) {
            live->gameObject().SetActive(false);
        }
    }
    // Every infected member is kept in the record; the row shows as many as it has cards.
    bool anyone = false;
    for (const int32_t uniqueID : mission.listInfected) {
        const std::shared_ptr<PlayerInfo> member = world.GetPlayerInfoByUniqueID(uniqueID);
        if (!member) {
            continue;
        }
        anyone = true;
        if (shown < playerItems.size()) {
            if (::CtrPlayerCard* live = playerItems[shown].get()) {
                live->gameObject().SetActive(true);
                live->SetPlayerData(*member);
            }
            // Advances even if the card reference was empty, so that member uses up the place and
            // the next one gets the following card.
            ++shown;
        }
    }
    ScreenLayout::Show(objDefault, anyone);
    ScreenLayout::Show(objEmpty, !anyone);
}

void CtrDispatchResult::ClickReward() {
    DispatchItemInfo* mission = Mission();
    PanelDispatch_Item* entry = item.get();
    // Only the two finished states pay. The claim sets the state to disable and clears item, so a
    // second click stops here.
    if (mission == nullptr || entry == nullptr ||
        (mission->state != State::finish && mission->state != State::finishByBullet)) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    World& world = *World::Instance();
    // Pays the panel's exp, which already includes a doubling, as do the counts in
    // listSeletedItem.
    world.Exp(world.Exp() + exp);
    ServerEventLogger::Log("dispatch_completed", "dispatch",
                           CompletedDetail(exp, listSeletedItem.size(), mission->listPlayer.size()));
    for (const MapRewardItemData& piece : listSeletedItem) {
        GetItem(piece.item_id, piece.count);
    }
    for (const int32_t uniqueID : mission->listPlayer) {
        if (const std::shared_ptr<PlayerInfo> member = world.GetPlayerInfoByUniqueID(uniqueID)) {
            member->stateDispatch = 0;
        }
    }
    world.SaveData();
    // The entry's record keeps the board alive until the list lets it go.
    const std::shared_ptr<DispatchItemInfo> claimed = entry->info;
    claimed->state = State::disable;
    MgrData& data = *MgrData::Instance();
    auto& list = data.listDispatchItem;
    // Compares pointers, so exactly this record goes, even if another mission has the same
    // contents.
    list.erase(std::remove(list.begin(), list.end(), claimed), list.end());
    // indexItem must equal the place in the list, since CtrDispatchReady::SetDispatchInfo writes
    // through it. After removing place 1 of four, the records from 2 and 3 become 1 and 2.
    for (std::size_t k = 0; k < list.size(); ++k) {
        list[k]->indexItem = static_cast<int32_t>(k);
    }
    entry->gameObject().SetActive(false);
    // From here Mission() is null, so an advert still being awaited finds its mission gone and
    // pays nothing.
    item = nullptr;
    data.SaveData_Dispatch();
    data.ResetDispatchStateInfo();
    if (CtrDispatch* board = entry->ctrDisPatch.get()) {
        // Refreshed only now, when the list is shortened and renumbered.
        board->SetData();
    }
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_Dispatch();
    }
    gameObject().SetActive(false);
}

// Only hides the panel. The item and the kept roll stay, so the mission can be opened again and
// claimed later.
void CtrDispatchResult::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}

void CtrDispatchResult::GetItem(int32_t id, int32_t count) {
    ItemBox::PayItem(id, count);
}

void CtrDispatchResult::EnableAdvert(int32_t index, bool enabled) {
    // Every index other than kAdvertHeal picks the double button.
    platform::Button* button = (index == kAdvertHeal ? btnHealPlayer : btnRewardAd).get();
    if (button != nullptr) {
        button->interactable(enabled);
    }
}

void CtrDispatchResult::ClickHeal_Ad() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // Locked before the test begins, so another click can't start a second advert. CheckWifi_Fail,
    // or an advert that wasn't earned, opens it again.
    EnableAdvert(kAdvertHeal, false);
    _indexWifi = kAdvertHeal;
    CheckWifi();
}

void CtrDispatchResult::ClickReward_Ad() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    EnableAdvert(kAdvertDouble, false);
    _indexWifi = kAdvertDouble;
    CheckWifi();
}

bool CtrDispatchResult::checkInternetConnection() {
    return CtrDispatch::checkInternetConnection();
}

void CtrDispatchResult::CheckWifi() {
    LoadingProgress* spinner = loading.get();
    if (spinner != nullptr) {
        spinner->StartLoadingProgress(kLoadingSeconds);
    }
    // The spinner is ended right after the test, before the branch, so neither the advert nor the
    // warning starts under it.
    const bool online = checkInternetConnection();
    if (spinner != nullptr) {
        spinner->EndLoadingProgress();
    }
    if (online) {
        CheckWifi_Success();
    } else {
        CheckWifi_Fail();
    }
}

void CtrDispatchResult::CheckWifi_Success() {
    if (_indexWifi != kAdvertHeal && _indexWifi != kAdvertDouble) {
        return;
    }
    platform::Task<void> advert = ShowAdRewardAsync();
    // Nobody waits for the task; the coroutine carries its own checks for what may change before
    // it resumes.
    advert.Forget();
}

void CtrDispatchResult::CheckWifi_Fail() {
    EnableAdvert(_indexWifi, true);
    CtrDispatch::ShowNetworkWarning(gameObject());
}

platform::Task<void> CtrDispatchResult::ShowAdRewardAsync() {
    const platform::CancellationToken destroyed = destroyCancellationToken();
    // After the await this object may be destroyed, so the code there goes through the reference
    // and never through this.
    const platform::Ref<CtrDispatchResult> self(this);
    // The advert pays what was asked when it started, for the mission shown then.
    const int32_t index = _indexWifi;
    const PanelDispatch_Item* entry = item.get();
    // Sharing ownership keeps the record alive during the advert. That makes the later pointer
    // comparison reliable: no new record can take the same address meanwhile.
    const std::shared_ptr<DispatchItemInfo> asked = entry != nullptr ? entry->info : nullptr;
    const platform::Task<bool> showing = AdvertReward::Show();
    const bool earned = co_await showing;
    CtrDispatchResult* panel = self.get();
    // A panel that was merely closed passes this test, because ClickClose keeps item; the reward
    // then still reaches the record.
    if (destroyed.IsCancellationRequested() || panel == nullptr || !asked ||
        panel->Mission() != asked.get()) {
        co_return;
    }
    if (!earned) {
        panel->EnableAdvert(index, true);
        co_return;
    }
    World& world = *World::Instance();
    world.groupInfo.AddCountAd();
    panel->EnableAdvert(index, false);
    // Two branches are enough, since CheckWifi_Success lets only the two advert indexes through.
    if (index == kAdvertHeal) {
        panel->SetHealPlayers();
    } else {
        panel->SetDoubleReward();
    }
    world.SaveData();
}

void CtrDispatchResult::SetHealPlayers() {
    DispatchItemInfo* mission = Mission();
    if (mission == nullptr) {
        return;
    }
    World& world = *World::Instance();
    for (const int32_t uniqueID : mission->listInfected) {
        if (const std::shared_ptr<PlayerInfo> member = world.GetPlayerInfoByUniqueID(uniqueID)) {
            member->stateSerum = 0;
        }
    }
    // Cleared after the cure, which needs the ids, and before ShowInfected, which then switches to
    // the empty view.
    mission->listInfected.clear();
    ShowInfected(*mission);
    MgrData::Instance()->SaveData_Dispatch();
    world.SaveData();
}

void CtrDispatchResult::SetDoubleReward() {
    DispatchItemInfo* mission = Mission();
    // The flag in the record allows one doubling per mission, even if the panel is reopened in
    // between.
    if (mission == nullptr || mission->bDoubleReward) {
        return;
    }
    exp = Doubled(exp);
    for (MapRewardItemData& piece : listSeletedItem) {
        piece.count = Doubled(piece.count);
    }
    // The record gets the doubled values along with the flag. With 120 experience and a piece of
    // 3, both sides now hold 240 and 6, and a reopening shows those.
    mission->rewardExp = exp;
    Keep(*mission, listSeletedItem);
    mission->bDoubleReward = true;
    ShowExp();
    ShowLoot();
    MgrData::Instance()->SaveData_Dispatch();
}

}  // namespace camp
