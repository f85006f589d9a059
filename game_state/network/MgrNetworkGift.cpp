/*
 * Claims gifts from the gift box and turns each granted code and count into a change of the World.
 * UseGiftItem checks the listed gift, opens a timed busy window and starts ClaimGiftAsync; the
 * reply ends in GetGiftItem, which grants and saves, or in EndGiftClaim, which only releases the
 * claim. Two separate guards are shared by these steps: pendingGiftUid_ allows one claim at a time
 * until its reply, while bReceiveData covers the busy window and can run out sooner. What a code
 * does is decided by one table, which CanGrant and GrantGift both consult.
 */
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "game_state/loading/GameManager.h"
#include "game_state/network/GiftService.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/ILobbyGiftSpin.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/time/MgrTime.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"

namespace {

constexpr const char* kNewSurvivorTerm = "새로운 생존자를 획득했습니다.";

// One gift code: what it grants for a count n, and the toast term shown with n (none for no toast).
struct GiftEffect {
    // Compared in full and case-sensitively by FindEffect.
    std::string_view code;
    std::function<void(World&, int32_t)> grant;
    // Left null where the count would mislead or grant shows its own toast, as the survivor and
    // experience buff codes do.
    const char* toastTerm = nullptr;
};

// A count property raised by n.
template <auto Getter, auto Setter>
void Raise(World& world, int32_t n) {
    (world.*Setter)((world.*Getter)() + n);
}

// The World names a count's getter and setter alike, so the casts pick the two overloads for
// Raise. With CountCap at 10, CAMPZ_RAISE(CountCap)(world, 5) sets it to 15.
#define CAMPZ_RAISE(Property)                                        \
    Raise<static_cast<int32_t (World::*)() const>(&World::Property), \
          static_cast<void (World::*)(int32_t)>(&World::Property)>

// Called after the materials and barbed wire counts are raised, so the badge check sees the new
// stock.
void RefreshBuildingBadges() {
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_UpgradeBuilding();
    }
}

void ShowMiddleToast(std::string text) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToast(std::move(text), false);
    }
}

void ShowValueToast(const char* term, std::string value) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToastWithVaule(term, std::move(value), false);
    }
}

void AddSurvivor(World& world, int32_t id, int32_t tier) {
    // Translated here because MiddleToast receives finished text, whereas MiddleToastWithVaule is
    // handed the term and its value separately.
    ShowMiddleToast(platform::Localization::Current().Translate(kNewSurvivorTerm));
    world.AddNewPlayer(id, tier, 0);
}

// A uniformly drawn survivor of the tier among those that may be drawn at random (get_type 0).
void AddRandomSurvivor(World& world, int32_t tier) {
    std::vector<int32_t> ids;
    for (const characterRow& row : character::Instance().Rows) {
        if (row._tier == tier && row._get_type == 0) {
            ids.push_back(row._id);
        }
    }
    // With no candidate in the tier there is no toast and no survivor. Leaving here also keeps the
    // draw below from indexing an empty list.
    if (ids.empty()) {
        return;
    }
    // The upper bound has to be exclusive for the index to be valid: with three candidates the
    // draw must give 0, 1 or 2.
    const int32_t pick = platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(ids.size()));
    AddSurvivor(world, ids[static_cast<std::size_t>(pick)], tier);
}

// For these codes the gift's count is a duration: EXP_X2 with a count of 30 starts a factor of 2
// for 30 minutes. The toast shows the factor, which is why it is raised here and not through the
// table's term.
void StartExpBuff(int32_t factor, int32_t minutes) {
    ShowValueToast("생존자 경험치 Exp {[value01]}배가 적용됩니다.", std::to_string(factor));
    if (MgrTime* time = MgrTime::Instance()) {
        time->StartExpBuff(factor, minutes);
    }
    // The badge is updated after the buff has started, so that it is not set from the state before
    // it.
    if (ILobbyController* lobby = ILobbyController::slot.get()) {
        if (ICtrExpBuff* badge = lobby->ctrExpBuff()) {
            badge->SetData();
        }
    }
}

void StartGiftSpin(bool premium) {
    if (ILobbyGiftSpin* roulettes = ILobbyGiftSpin::slot.get()) {
        roulettes->StartGiftSpin(premium);
    }
}

// Built once on first use and never changed afterwards, so the pointers FindEffect returns stay
// valid. A new gift code needs an entry here, or CanGrant refuses it.
const std::vector<GiftEffect>& GiftTable() {
    static const std::vector<GiftEffect> table{
        {"S_BULLET", CAMPZ_RAISE(CountBullet), "강화 총알 {[value01]}개를 획득했습니다."},
        {"BOTTLE_CAPS", CAMPZ_RAISE(CountCap), "병뚜껑 {[value01]}개를 획득했습니다."},
        {"VACCINE", CAMPZ_RAISE(CountSerum), "백신 {[value01]}개를 획득했습니다."},
        {"FOOD", [](World& w, int32_t n) { w.AddFood(n); }, "식량 {[value01]}개를 획득했습니다."},
        {"WATER", [](World& w, int32_t n) { w.AddWater(n); }, "식수 {[value01]}개를 획득했습니다."},
        {"MATERIALS",
         [](World& w, int32_t n) {
             CAMPZ_RAISE(CountWood)(w, n);
             RefreshBuildingBadges();
         },
         "자재 {[value01]}개를 획득했습니다."},
        {"PARTS", CAMPZ_RAISE(CountParts), "파츠 {[value01]}개를 획득했습니다."},
        {"BARBED_WIRE",
         [](World& w, int32_t n) {
             CAMPZ_RAISE(CountFence)(w, n);
             RefreshBuildingBadges();
         },
         "철조망 {[value01]}개를 획득했습니다."},
        {"EXP", CAMPZ_RAISE(Exp), "생존자 경험치 {[value01]} Exp를 획득했습니다."},
        {"COMBAT_GEAR", CAMPZ_RAISE(CountArmor), "전투복 {[value01]}개를 획득했습니다."},
        {"GRENADE", CAMPZ_RAISE(CountBomb), "수류탄 {[value01]}개를 획득했습니다."},
        {"KNIFE", CAMPZ_RAISE(CountKnife), "나이프 {[value01]}개를 획득했습니다."},
        {"STIMULANT", CAMPZ_RAISE(CountCan), "각성제 {[value01]}개를 획득했습니다."},
        {"MUZZLE_BRAKE", CAMPZ_RAISE(CountCompensator), "보정기 {[value01]}개를 획득했습니다."},
        {"CUSTOM_GRIP", CAMPZ_RAISE(CountGrip), "수직 손잡이 {[value01]}개를 획득했습니다."},
        {"LARGE_MAGAZINE", CAMPZ_RAISE(CountMagazine), "대형 탄창 {[value01]}개를 획득했습니다."},
        {"LASER_SCOPE", CAMPZ_RAISE(CountScope), "레이져 스코프 {[value01]}개를 획득했습니다."},
        {"UPGRADE_SEARCH_FOOD", [](World& w, int32_t n) { w.UpgradeFindFood(n); }},
        {"UPGRADE_SEARCH_WATER", [](World& w, int32_t n) { w.UpgradeFindWater(n); }},
        {"UPGRADE_SEARCH_MATERIALS", [](World& w, int32_t n) { w.UpgradeFindWood(n); }},
        {"UPGRADE_SEARCH_PARTS", [](World& w, int32_t n) { w.UpgradeFindParts(n); }},
        {"UPGRADE_COMBAT_SKILL", CAMPZ_RAISE(CountBattleBook)},
        {"UPGRADE_FIELD_MANUAL", CAMPZ_RAISE(LevelArmor)},
        {"UPGRADE_GRENADE", CAMPZ_RAISE(LevelBomb)},
        {"UPGRADE_KNIFE", CAMPZ_RAISE(LevelKnife)},
        {"UPGRADE_STIMULANT", CAMPZ_RAISE(LevelCan)},
        {"UPGRADE_MUZZLE_BRAKE", CAMPZ_RAISE(LevelCompensator)},
        {"UPGRADE_CUSTOM_GRIP", CAMPZ_RAISE(LevelGrip)},
        {"UPGRADE_LARGE_MAGAZINE", CAMPZ_RAISE(LevelMagazine)},
        {"UPGRADE_EFFECTIVE_COMBAT", CAMPZ_RAISE(LevelBestWeapon)},
        {"UPGRADE_MEMORY", CAMPZ_RAISE(LevelBrain)},
        {"UPGRADE_CAR", CAMPZ_RAISE(LevelCar)},
        {"EXP_X2", [](World&, int32_t n) { StartExpBuff(2, n); }},
        {"EXP_X3", [](World&, int32_t n) { StartExpBuff(3, n); }},
        {"EXP_X5", [](World&, int32_t n) { StartExpBuff(5, n); }},
        // Above the capacity on purpose: the next load cuts the stock back.
        {"FOOD_MAX", [](World& w, int32_t) { w.CountFood(w.CountFood() + w.TotalCountFood()); }},
        {"WATER_MAX", [](World& w, int32_t) { w.CountWater(w.CountWater() + w.TotalCountWater()); }},
        {"SURVIVOR_EVENT_SS", [](World& w, int32_t) { AddSurvivor(w, 41, 5); }},
        {"SURVIVOR_RANDOM_SS", [](World& w, int32_t) { AddRandomSurvivor(w, 5); }},
        {"SURVIVOR_RANDOM_S", [](World& w, int32_t) { AddRandomSurvivor(w, 4); }},
        {"SURVIVOR_RANDOM_A", [](World& w, int32_t) { AddRandomSurvivor(w, 3); }},
        {"SURVIVOR_RANDOM_B", [](World& w, int32_t) { AddRandomSurvivor(w, 2); }},
        {"SURVIVOR_RANDOM_C", [](World& w, int32_t) { AddRandomSurvivor(w, 1); }},
        // Claimed like any gift, it grants nothing.
        {"SURVIVOR_RANDOM_ALL", [](World&, int32_t) {}},
        {"SURVIVOR_ID",
         [](World& w, int32_t n) {
             // Here the count is a position in the character table, not a survivor's id: 0 means
             // the first row, and the id and tier are read from that row.
             const std::vector<characterRow>& rows = character::Instance().Rows;
             if (n >= 0 && static_cast<std::size_t>(n) < rows.size()) {
                 const characterRow& row = rows[static_cast<std::size_t>(n)];
                 AddSurvivor(w, row._id, row._tier);
             }
         }},
        {"1_SURVIVAL_GUIDE", CAMPZ_RAISE(CountUpgradeItem01), "브론즈 뱃지 {[value01]}개를 획득했습니다."},
        {"2_SURVIVAL_GUIDE", CAMPZ_RAISE(CountUpgradeItem02), "실버 뱃지 {[value01]}개를 획득했습니다."},
        {"3_SURVIVAL_GUIDE", CAMPZ_RAISE(CountUpgradeItem03), "골드 뱃지 {[value01]}개를 획득했습니다."},
        {"NORMAL_SPIN", [](World&, int32_t) { StartGiftSpin(false); }},
        {"PREMIUM_SPIN", [](World&, int32_t) { StartGiftSpin(true); }},
    };
    return table;
}

#undef CAMPZ_RAISE

// Null for an unknown code.
const GiftEffect* FindEffect(std::string_view code) {
    const std::vector<GiftEffect>& table = GiftTable();
    const auto effect = std::find_if(table.begin(), table.end(),
                                     [code](const GiftEffect& gift) { return gift.code == code; });
    return effect != table.end() ? &*effect : nullptr;
}

}  // namespace

// Tells whether a gift could be applied at all. It is asked before the claim is sent, so a gift
// this build does not know is not used up, and again for the code and count in the reply. A count
// of 0 is accepted.
bool MgrNetwork::CanGrant(std::string_view _item_code, int32_t _itemCount) {
    if (FindEffect(_item_code) == nullptr || _itemCount < 0 || _itemCount > kMaxRewardItems) {
        return false;
    }
    // For this code the count is an index, so it must also lie inside the table: with 50 rows, 49
    // passes and 50 does not. Negative values were refused above, so the cast cannot wrap.
    return _item_code != "SURVIVOR_ID" ||
           static_cast<std::size_t>(_itemCount) < character::Instance().Rows.size();
}

void MgrNetwork::UseGiftItem(std::string _uid, platform::GameObject* _objItem) {
    // The earlier claim is still waiting and will release the popup itself when it ends, so the
    // popup is left alone here.
    if (pendingGiftUid_) {
        return;
    }
    // Busy with no claim pending: no reply will come for this tap, so the popup has to be released
    // at once.
    if (bReceiveData) {
        if (IPopup_GiftBox* popup = popup_GiftBox.get()) {
            popup->EndClaim();
        }
        return;
    }
    const auto listed = std::find_if(listGiftItem.begin(), listGiftItem.end(),
                                     [&_uid](const GiftBoxData& gift) { return gift.uid == _uid; });
    if (listed == listGiftItem.end() || !CanGrant(listed->item_code, listed->item_count)) {
        platform::Log::Warning("[MgrNetwork] a gift that is not listed or cannot be granted was not claimed");
        EndGiftClaim();
        return;
    }
    StartSendData();
    objGiftItem = _objItem != nullptr ? platform::Ref<platform::GameObject>(*_objItem)
                                      : platform::Ref<platform::GameObject>();
    // Recorded before the claim starts, because GetGiftItem grants only a reply whose uid matches
    // it, and copied before _uid is moved away on the next line.
    pendingGiftUid_ = _uid;
    const platform::Task<void> claim = ClaimGiftAsync(Self(this), std::move(_uid));
}

// Holds a Self handle instead of a raw this, because the object may be destroyed while the claim
// is waiting.
platform::Task<void> MgrNetwork::ClaimGiftAsync(Self self, std::string uid) {
    std::optional<GiftService::Claim_Reply> reply;
    try {
        const platform::Task<std::optional<GiftService::Claim_Reply>> sent =
            GiftService::Claim(std::move(uid), self->destroyCancellationToken());
        reply = co_await sent;
    } catch (const std::exception&) {
        // The game's network object went first: nothing is left to tell.
    }
    // Looked up again after the wait; every member access from here on goes through live.
    MgrNetwork* live = self.get();
    if (live == nullptr) {
        co_return;
    }
    // An empty reply, a refusal and a caught exception all take the other branch, where the gift
    // stays in listGiftItem and can be claimed again.
    if (reply && reply->granted()) {
        live->GetGiftItem(reply->uid, reply->item_code, reply->item_count);
    } else {
        live->EndGiftClaim();
    }
}

// Releases a claim without granting: it forgets the uid and the entry object, closes the busy
// window and frees the popup, but leaves the gift list untouched.
void MgrNetwork::EndGiftClaim() {
    pendingGiftUid_.reset();
    objGiftItem = platform::Ref<platform::GameObject>();
    SetReceiveData(false);
    if (IPopup_GiftBox* popup = popup_GiftBox.get()) {
        popup->EndClaim();
    }
}

void MgrNetwork::StartSendData() {
    // Stops a window still running, so that its end cannot cut the new one short.
    if (sendPacket_) {
        StopCoroutine(sendPacket_);
    }
    sendPacket_ = StartCoroutine(CoSendPacket());
}

platform::Routine MgrNetwork::CoSendPacket() {
    bReceiveData = true;
    LobbyLoading(true);
    co_await platform::WaitForSeconds(kGiftBusySeconds);
    // Set directly and not through SetReceiveData, which would stop this very routine. Running out
    // does not clear pendingGiftUid_, so a slow claim still blocks a second one.
    bReceiveData = false;
    LobbyLoading(false);
}

void MgrNetwork::SetReceiveData(bool _receiveData) {
    bReceiveData = _receiveData;
    if (_receiveData) {
        StartSendData();
        return;
    }
    // The window's own end must not later close a spinner that someone else has opened since.
    if (sendPacket_) {
        StopCoroutine(sendPacket_);
        sendPacket_ = platform::RoutineHandle();
    }
    LobbyLoading(false);
}

void MgrNetwork::GetGiftItem(std::string _uid, std::string _item_code, int32_t _itemCount) {
    const bool pending = pendingGiftUid_ && *pendingGiftUid_ == _uid;
    const auto listed = std::find_if(listGiftItem.begin(), listGiftItem.end(),
                                     [&_uid](const GiftBoxData& gift) { return gift.uid == _uid; });
    // Decided before the erase below, which invalidates listed. The code and count come from the
    // reply, so they are checked again and not taken from the listing.
    const bool grant = pending && listed != listGiftItem.end() && CanGrant(_item_code, _itemCount);
    // A reply for another uid must not remove a list entry or destroy the object kept for the
    // pending gift.
    if (pending) {
        if (listed != listGiftItem.end()) {
            listGiftItem.erase(listed);
        }
        if (platform::GameObject* entry = objGiftItem.get()) {
            platform::Object::Destroy(*entry);
        }
    }
    // Cleared before granting, so a second reply with the same uid finds nothing pending and
    // cannot grant twice.
    pendingGiftUid_.reset();
    objGiftItem = platform::Ref<platform::GameObject>();
    SetReceiveData(false);
    if (grant) {
        GrantGift(_item_code, _itemCount);
        if (World* world = World::Instance()) {
            // Saved right after the grant, so the removed gift and what it gave do not drift apart
            // if the game closes.
            world->SaveData();
        }
    } else {
        platform::Log::Warning("[MgrNetwork] a gift reply for no pending, listed gift granted nothing");
    }
    // The lobby and popup are refreshed whether or not anything was granted, since the list may
    // have changed either way. EndClaim comes last, after the popup has checked the remaining
    // gifts.
    if (ILobbyController* lobby = ILobbyController::slot.get()) {
        lobby->InitLobbyData();
    }
    if (IPopup_GiftBox* popup = popup_GiftBox.get()) {
        popup->CheckGiftItem();
        popup->EndClaim();
    }
}

// Returns false, with nothing changed, when there is no World or the code is unknown. The count is
// not checked here; callers ask CanGrant first.
bool MgrNetwork::GrantGift(const std::string& _item_code, int32_t _itemCount) {
    World* world = World::Instance();
    const GiftEffect* effect = FindEffect(_item_code);
    if (world == nullptr || effect == nullptr) {
        return false;
    }
    if (GameManager* manager = GameManager::Instance()) {
        if (PanelTextAlram* toasts = manager->_PanelTextAlram.get()) {
            // Set before the grant runs, because some effects show their toast from inside grant.
            toasts->dealyTime = kGiftToastHold;
        }
    }
    effect->grant(*world, _itemCount);
    if (effect->toastTerm != nullptr) {
        ShowValueToast(effect->toastTerm, std::to_string(_itemCount));
    }
    return true;
}

void MgrNetwork::OpenPanelNews() {
    ILobbyController* lobby = ILobbyController::slot.get();
    if (lobby == nullptr) {
        return;
    }
    if (IUICanvasView* view = lobby->CanvasViewLobby()) {
        view->SetView(false);
    }
    if (platform::GameObject* news = lobby->objNews()) {
        news->SetActive(true);
        // The panel is added to the open popups only once it has been activated, so the list does
        // not gain a panel that was not shown.
        if (IMgrPopupObject* popups = IMgrPopupObject::slot.get()) {
            popups->objPopups().emplace_back(*news);
        }
    }
    // Reached even when the lobby has no news object, so the loading state does not stay on.
    lobby->SetLoading(false);
}

void MgrNetwork::SendReward_DailyMsg() {
    // Writes the flag only while it is unset, so repeated calls change nothing.
    if (!Prefs2::GetBool("bInviteMsg_Daily")) {
        Prefs2::SetBool("bInviteMsg_Daily", true);
    }
}
