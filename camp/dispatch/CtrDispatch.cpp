/*
 * Runs the dispatch board on top of MgrData's mission list. SetData first lets CheckWaitTime add
 * missions that fell due, then hands each item a record and sorts the items by state. Actions that
 * change which missions exist edit the list, save it and call SetData again, while SetReady and
 * ClickBackDispatch only slide between the board and the squad view. The advert reroll passes from
 * SetResearch_Ad through the network check to a coroutine, with researchItem and _indexWifi
 * carrying the request across.
 */
#include "camp/dispatch/CtrDispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "camp/dispatch/CtrDispatchReady.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Ready.h"
#include "camp/rules/DispatchRules.h"
#include "game_state/ads/AdvertReward.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using State = DispatchItemState;

// indexItem mirrors the position in the list, so it must be rewritten after an erase: removing the
// middle of 0, 1, 2 leaves 0 and 2, which become 0 and 1.
void Renumber(std::vector<std::shared_ptr<DispatchItemInfo>>& list) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        list[k]->indexItem = static_cast<int32_t>(k);
    }
}

// These records fill board slots that have no mission. They are not added to the mission list, so
// they are not saved with it.
std::shared_ptr<DispatchItemInfo> Fresh(State state) {
    auto record = std::make_shared<DispatchItemInfo>();
    record->state = state;
    return record;
}

// The board's group of a record: finished, offered, running, waiting, hidden.
int GroupOf(const DispatchItemInfo* record) {
    // An item without a record is treated as disabled and sorts last.
    switch (record != nullptr ? record->state : State::disable) {
        case State::finish:
        case State::finishByBullet:
            return 0;
        case State::ready:
            return 1;
        case State::active:
            return 2;
        case State::wait:
            return 3;
        default:
            return 4;
    }
}

void MoveX(const platform::Ref<platform::GameObject>& object, float x, float seconds, bool hideAtEnd) {
    platform::GameObject* live = object.get();
    if (live == nullptr) {
        return;
    }
    // Stops a slide still under way, so that going in and quickly back does not leave two tweens
    // steering one transform.
    platform::Tween::Kill(live->transform());
    auto tween = platform::TransformTween::LocalMoveX(live->transform(), x, seconds);
    tween.SetEase(platform::Ease::OutQuad);
    if (hideAtEnd) {
        // The object is held by Ref and looked up again, since it may be destroyed before the
        // slide ends.
        tween.OnComplete([ref = object] {
            if (platform::GameObject* again = ref.get()) {
                again->SetActive(false);
            }
        });
    }
}

void ColumnTo(const platform::Ref<platform::GameObject>& column, float x) {
    if (platform::GameObject* live = column.get()) {
        platform::Tween::Kill(live->transform());
        platform::TransformTween::AnchorMoveX(live->transform(), x, CtrDispatch::kColumnSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
}

platform::GameObject* ReadyObject(const platform::Ref<CtrDispatchReady>& ready) {
    CtrDispatchReady* live = ready.get();
    return live != nullptr ? &live->gameObject() : nullptr;
}

}  // namespace

void CtrDispatch::OnEnable() {
    SetData();
}

// Puts the column, board and squad view where the closing slides would leave them, without
// animation. Each tween is killed before its object is placed, or it would carry on and overwrite
// the position.
void CtrDispatch::CloseReadyAtOnce() {
    if (platform::GameObject* column = leftTapPanel.get()) {
        platform::Tween::Kill(column->transform());
        platform::Vector2 place = column->transform().anchoredPosition();
        place.x = kColumnInX;
        column->transform().anchoredPosition(place);
    }
    if (platform::GameObject* board = panelDispatch.get()) {
        platform::Tween::Kill(board->transform());
        platform::Vector3 place = board->transform().localPosition();
        place.x = 0.f;
        board->transform().localPosition(place);
    }
    if (platform::GameObject* ready = ReadyObject(panelReady)) {
        platform::Tween::Kill(ready->transform());
        platform::Vector3 place = ready->transform().localPosition();
        place.x = kReadyOutX;
        ready->transform().localPosition(place);
        ready->SetActive(false);
    }
}

void CtrDispatch::SetData() {
    platform::GameObject* ready = ReadyObject(panelReady);
    if (ready != nullptr && ready->activeSelf()) {
        CloseReadyAtOnce();
    }
    for (const platform::Ref<PanelDispatch_Item>& ref : items) {
        if (PanelDispatch_Item* item = ref.get()) {
            item->ctrDisPatch = *this;
            // Drops the records of the last showing, so no item keeps one that has since left the
            // list.
            item->info.reset();
            item->gameObject().SetActive(false);
            item->HideViews();
        }
    }
    ScreenLayout::Show(panelDispatch, true);
    if (ready != nullptr) {
        ready->SetActive(false);
    }
    // Has to run before the list is counted, because it may append missions.
    CheckWaitTime();
    const auto& list = MgrData::Instance()->listDispatchItem;
    const std::size_t missions = list.size();
    const bool waiting = std::any_of(list.begin(), list.end(),
                                     [](const auto& mission) { return mission->state == State::wait; });
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (PanelDispatch_Item* item = items[i].get()) {
            // With five items and three missions, items 0 to 2 get the missions, item 3 the
            // waiting entry and item 4 a hidden one. If a listed mission is itself waiting, no
            // second waiting entry is made.
            if (i < missions) {
                item->info = list[i];
            } else if (i == missions && !waiting) {
                item->info = Fresh(State::wait);
            } else {
                item->info = Fresh(State::disable);
            }
        }
    }
    SortedListItem();
}

void CtrDispatch::SortedListItem() {
    for (const platform::Ref<PanelDispatch_Item>& ref : items) {
        if (PanelDispatch_Item* item = ref.get()) {
            item->SetData();
        }
    }
    Order();
}

void CtrDispatch::Order() {
    std::vector<PanelDispatch_Item*> ordered;
    for (const platform::Ref<PanelDispatch_Item>& ref : items) {
        if (PanelDispatch_Item* item = ref.get()) {
            ordered.push_back(item);
        }
    }
    // The sort is stable, so missions of one group keep their list order: running, offered A,
    // finished, offered B becomes finished, offered A, offered B, running.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PanelDispatch_Item* a, const PanelDispatch_Item* b) {
                         return GroupOf(a->info.get()) < GroupOf(b->info.get());
                     });
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        // Each item in turn moves to the end of its siblings, which leaves them in sorted order.
        ordered[k]->gameObject().SetAsLastSibling();
    }
}

void CtrDispatch::CheckWaitTime() {
    MgrData& data = *MgrData::Instance();
    const auto missions = static_cast<int32_t>(data.listDispatchItem.size());
    // A full board has nothing to wait for, so its timer is dropped.
    if (missions >= DispatchRules::kBoardSize) {
        StoredDate::SetLocal(PanelDispatch_Item::kTimerKey, std::nullopt);
        return;
    }
    const std::optional<platform::DateTime> end = StoredDate::GetLocal(PanelDispatch_Item::kTimerKey);
    const platform::DateTime now = platform::Time::Now();
    // No timer, or one still in the future, means nothing is due. Past this point the elapsed time
    // cannot be negative.
    if (!end || *end > now) {
        return;
    }
    const auto past = static_cast<int64_t>(std::nearbyint((now - *end).TotalSeconds()));
    const DispatchRules::CatchUp catchUp = DispatchRules::CatchUpOf(missions, past);
    for (int32_t k = 0; k < catchUp.create; ++k) {
        data.CreateDispatchItem();
    }
    data.SaveData_Dispatch();
    if (catchUp.empty) {
        StoredDate::SetLocal(PanelDispatch_Item::kTimerKey, std::nullopt);
    } else {
        // Written relative to now: a secondsBeforeNow of 120 stores a time two minutes ago.
        StoredDate::SetLocal(PanelDispatch_Item::kTimerKey,
                             now.AddSeconds(-static_cast<double>(catchUp.secondsBeforeNow)));
    }
}

void CtrDispatch::SetReady(const std::shared_ptr<DispatchItemInfo>& info) {
    CtrDispatchReady* ready = panelReady.get();
    if (ready == nullptr || !info) {
        return;
    }
    ready->ctrDispatch = *this;
    // The squad view is switched on and filled before the slides start, so it comes in with its
    // content already set. The board hides itself only after sliding out.
    ready->gameObject().SetActive(true);
    ready->SetData(info);
    MoveX(panelDispatch, kBoardOutX, kViewSeconds, true);
    MoveX(platform::Ref<platform::GameObject>(ready->gameObject()), 0.f, kViewSeconds, false);
    ColumnTo(leftTapPanel, kColumnOutX);
    if (CtrCampTopbar* bar = _CtrCampTopbar.get()) {
        bar->SetTopBar(kSquadMode);
    }
}

void CtrDispatch::ClickBackDispatch() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    ColumnTo(leftTapPanel, kColumnInX);
    if (CtrCampTopbar* bar = _CtrCampTopbar.get()) {
        bar->SetTopBar(kBoardMode);
        // The board's mode keeps the back button as it is: the board hides it itself.
        ScreenLayout::Show(bar->buttonBackDispatch, false);
    }
    // The finished slide-out left the board inactive, so it must be shown before it slides back.
    ScreenLayout::Show(panelDispatch, true);
    MoveX(panelDispatch, 0.f, kViewSeconds, false);
    if (platform::GameObject* ready = ReadyObject(panelReady)) {
        MoveX(platform::Ref<platform::GameObject>(*ready), kReadyOutX, kViewSeconds, true);
    }
    // A mission's state may have changed in the squad view; refreshing here moves its entry to the
    // right group.
    SortedListItem();
}

void CtrDispatch::DispatchResearch(DispatchItemInfo& info) {
    MgrData& data = *MgrData::Instance();
    data.RollDispatchItem(info);
    data.SaveData_Dispatch();
}

void CtrDispatch::RemoveWhere(const std::function<bool(DispatchItemState)>& removed) {
    auto& list = MgrData::Instance()->listDispatchItem;
    // Runs from the back, so an erase shifts only entries already checked. Null records go too,
    // whatever the predicate says.
    for (std::size_t k = list.size(); k-- > 0;) {
        if (!list[k] || removed(list[k]->state)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    Renumber(list);
}

void CtrDispatch::ClickDispatchSearch_Again() {
    World& world = *World::Instance();
    if (world.CountBullet() < priceResearchAll) {
        SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
        GameManager::Instance()->BottomWarringToast(
            platform::Localization::Current().Translate(kBulletShortageTerm));
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // The price is taken and saved before any mission is replaced. Holding exactly
    // priceResearchAll is enough.
    world.CountBullet(world.CountBullet() - priceResearchAll);
    world.SaveData();
    // Running and finished missions survive: on a board of five, two running and three offered
    // keep the two and roll three new ones.
    RemoveWhere(
        [](State state) { return state == State::ready || state == State::disable || state == State::wait; });
    MgrData& data = *MgrData::Instance();
    for (std::size_t before = 0; data.listDispatchItem.size() < DispatchRules::kBoardSize;) {
        before = data.listDispatchItem.size();
        data.CreateDispatchItem();
        if (data.listDispatchItem.size() == before) {
            break;  // a table whose rates sum to 0 makes nothing
        }
    }
    data.SaveData_Dispatch();
    // Without this, a timer from before the reroll would outlast the wait it measured.
    StoredDate::SetLocal(PanelDispatch_Item::kTimerKey, std::nullopt);
    SetData();
}

void CtrDispatch::ClickDispatchCancelOpen(PanelDispatch_Item& item) {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // Remembers the item until the player confirms; ClickDispatchCancel acts on this one.
    cancelItem = item;
    ScreenLayout::Show(objCancel, true);
}

void CtrDispatch::ClickDispatchCancelClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    ScreenLayout::Show(objCancel, false);
}

void CtrDispatch::ClickDispatchCancel() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    ScreenLayout::Show(objCancel, false);
    PanelDispatch_Item* item = cancelItem.get();
    // The item may have been destroyed or lost its record while the question was open; then
    // nothing is cancelled.
    if (item == nullptr || !item->info) {
        return;
    }
    World& world = *World::Instance();
    for (const int32_t uniqueID : item->info->listPlayer) {
        // Squads are stored as unique IDs, and one that no longer finds a survivor is skipped.
        if (const std::shared_ptr<PlayerInfo> survivor = world.GetPlayerInfoByUniqueID(uniqueID)) {
            survivor->stateDispatch = 0;
        }
    }
    // Marking the record is what removes it: RemoveWhere drops every disabled mission in the list.
    // The item's shared pointer keeps the record alive until SetData resets it.
    item->info->state = State::disable;
    item->gameObject().SetActive(false);
    RemoveWhere([](State state) { return state == State::disable; });
    MgrData::Instance()->SaveData_Dispatch();
    // Two saves are needed, as the mission list and the survivors' states are written separately.
    world.SaveData();
    SetData();
}

void CtrDispatch::SetResearch_Ad(PanelDispatch_Item_Ready& item) {
    researchItem = item;
    // Tells ShowAdRewardAsync what the advert pays for; any other value would count the advert but
    // reroll nothing.
    _indexWifi = kAdvertReroll;
    CheckWifi([this](bool online) {
        if (online) {
            CheckWifi_Success();
        } else {
            CheckWifi_Fail();
        }
    });
}

bool CtrDispatch::checkInternetConnection() {
    // Any kind of connection counts as online; only NotReachable fails.
    return platform::Engine::Current().application().internetReachability() !=
           platform::NetworkReachability::NotReachable;
}

void CtrDispatch::CheckWifi(const std::function<void(bool)>& callback) {
    LobbyController* lobby = LobbyController::Instance();
    if (lobby != nullptr) {
        lobby->SetLoading(true);
    }
    const bool online = checkInternetConnection();
    if (lobby != nullptr) {
        // The spinner is off before the callback runs, so the advert or the warning does not start
        // beneath it. The callback is called before this method returns, which is why the lambda
        // in SetResearch_Ad can capture this.
        lobby->SetLoading(false);
    }
    if (callback) {
        callback(online);
    }
}

void CtrDispatch::CheckWifi_Success() {
    platform::Task<void> advert = ShowAdRewardAsync();
    // Nobody awaits the advert, so the click returns at once and the coroutine finishes by itself.
    advert.Forget();
}

void CtrDispatch::CheckWifi_Fail() {
    if (PanelDispatch_Item_Ready* item = researchItem.get()) {
        // Lets the player try the reroll again once the network is back.
        item->EnableResearch(true);
    }
    ShowNetworkWarning(gameObject());
}

void CtrDispatch::ShowNetworkWarning(platform::GameObject& parent) {
    if (platform::GameObject* warning = ResourcePool::Instantiate(kNetworkWarning, parent)) {
        platform::Object::Destroy(*warning, kWarningSeconds);
    }
}

platform::Task<void> CtrDispatch::ShowAdRewardAsync() {
    // Token and Ref are taken before the await because the board may be destroyed while the advert
    // plays. After it, members are reached only through the checked pointer.
    const platform::CancellationToken destroyed = destroyCancellationToken();
    const platform::Ref<CtrDispatch> self(this);
    const platform::Task<bool> showing = AdvertReward::Show();
    const bool earned = co_await showing;
    CtrDispatch* board = self.get();
    // An advert that earned nothing is not counted either.
    if (!earned || destroyed.IsCancellationRequested() || board == nullptr) {
        co_return;
    }
    World& world = *World::Instance();
    world.groupInfo.AddCountAd();
    if (board->_indexWifi == kAdvertReroll) {
        // If the item is gone, the reroll is skipped, but the watched advert is still counted and
        // saved.
        if (PanelDispatch_Item_Ready* item = board->researchItem.get()) {
            item->SetDispatchResearch();
        }
    }
    world.SaveData();
}

}  // namespace camp
