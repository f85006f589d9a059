/*
 * Turns claimed mail rewards into game-state counters and a toast. Both claim routines take the
 * same path: BeginClaim refuses or clears, a RunningMark on claiming_ covers the wait, the
 * manager's list is merged into _rewards, ApplyRewards books, saves and toasts, and then the
 * redraw is published and the callback runs. kBookings serves both the booking and the toast text,
 * so an item index missing there is neither booked nor named. Apart from the claims, Init links
 * the manager's unclaimed count to the lobby's badges.
 */
#include "title_lobby/mail/MailService.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/util/RunningMark.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/events/MessageBroker.h"
#include "platform/ui/Localization.h"
#include "title_lobby/mail/OnUpdateMailItemList.h"

namespace Service::Mail {

namespace {

// Used for several rewards at once, an unknown item or an amount that cannot be booked; it goes
// through Translate before it is shown.
constexpr const char* kGenericToast = "아이템을 받았습니다.";

// What a server item index books: the game-state counter, through its property, and the toast term.
struct Booking {
    std::int32_t idx;
    // Each table row names the same World member twice; the types of get and set pick the reading
    // and the writing overload.
    std::int32_t (World::*get)() const;
    void (World::*set)(std::int32_t);
    const char* term;
};

// The thousands digit groups them: 1 camp resources and currencies, 2 battle items, 3 the battle book,
// 4 the survivor badges.
const std::array<Booking, 20> kBookings = {{
    {1001, &World::CountFood, &World::CountFood, "식량 {[value01]}개를 획득했습니다."},
    {1002, &World::CountWater, &World::CountWater, "식수 {[value01]}개를 획득했습니다."},
    {1003, &World::CountWood, &World::CountWood, "자재 {[value01]}개를 획득했습니다."},
    {1004, &World::CountFuel, &World::CountFuel, "가솔린 {[value01]}개를 획득했습니다."},
    {1005, &World::CountParts, &World::CountParts, "파츠 {[value01]}개를 획득했습니다."},
    {1006, &World::CountSerum, &World::CountSerum, "백신 {[value01]}개를 획득했습니다."},
    {1007, &World::CountBullet, &World::CountBullet, "강화 총알 {[value01]}개를 획득했습니다."},
    {1008, &World::CountCap, &World::CountCap, "병뚜껑 {[value01]}개를 획득했습니다."},
    {2001, &World::CountArmor, &World::CountArmor, "전투복 {[value01]}개를 획득했습니다."},
    {2002, &World::CountBomb, &World::CountBomb, "수류탄 {[value01]}개를 획득했습니다."},
    {2003, &World::CountKnife, &World::CountKnife, "나이프 {[value01]}개를 획득했습니다."},
    {2004, &World::CountCan, &World::CountCan, "각성제 {[value01]}개를 획득했습니다."},
    {2005, &World::CountGrip, &World::CountGrip, "수직 손잡이 {[value01]}개를 획득했습니다."},
    {2006, &World::CountMagazine, &World::CountMagazine, "대형 탄창 {[value01]}개를 획득했습니다."},
    {2007, &World::CountScope, &World::CountScope, "레이져 스코프 {[value01]}개를 획득했습니다."},
    {2008, &World::CountCompensator, &World::CountCompensator, "보정기 {[value01]}개를 획득했습니다."},
    {3001, &World::CountBattleBook, &World::CountBattleBook, "전투교본 {[value01]}개를 획득했습니다."},
    {4001, &World::CountUpgradeItem01, &World::CountUpgradeItem01,
     "브론즈 뱃지 {[value01]}개를 획득했습니다."},
    {4002, &World::CountUpgradeItem02, &World::CountUpgradeItem02, "실버 뱃지 {[value01]}개를 획득했습니다."},
    {4003, &World::CountUpgradeItem03, &World::CountUpgradeItem03, "골드 뱃지 {[value01]}개를 획득했습니다."},
}};

// The result points into the constant table, so it stays valid for the whole run. Null means the
// index has no counter, and callers must test for it.
const Booking* BookingOf(std::int32_t idx) {
    const auto found =
        std::find_if(kBookings.begin(), kBookings.end(), [idx](const Booking& b) { return b.idx == idx; });
    return found != kBookings.end() ? &*found : nullptr;
}

// Zero passes and changes nothing; 1000000 passes and 1000001 does not. The limit is for one
// merged reward, not for the counter it is added to.
bool IsBookableAmount(std::int32_t amount) {
    return amount >= 0 && amount <= MailService::kMaxRewardAmount;
}

// The sum, kept within the 32-bit range.
std::int32_t CappedSum(std::int32_t current, std::int32_t amount) {
    // Added in 64 bits, because signed 32-bit overflow is undefined: 2147483000 + 1000 gives
    // 2147484000 here and is then clamped to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(current) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string Items(const OrvaneLib::MailRewardList& rewards) {
    return std::to_string(rewards.size()) + " items";
}

void PublishUpdate() {
    platform::MessageBroker::Default().Publish(UI::Popup::OnUpdateMailItemList{});
}

}  // namespace

void MailService::Init() {
    // Dropped before the manager is looked up, so a call made without a manager does not keep the
    // earlier link.
    unclaimedLink_.Reset();
    if (OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail()) {
        // A static method is handed over, so the link needs no pointer to this service.
        unclaimedLink_ = mail->OnUnclaimedMailCount().Subscribe(&MailService::OnUnclaimedMailCount);
    }
}

void MailService::OnUnclaimedMailCount(std::int32_t /*count*/) {
    // The whole side-menu badge: its dot depends on the mail badge among the others.
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_HiddenMenu();
    }
}

// Only tests claiming_. Marking it is left to the caller's RunningMark, which has to be made
// before the first co_await so that no other claim gets in between.
bool MailService::BeginClaim(const char* claim) {
    if (claiming_) {
        platform::Log::Warning(std::string("[MailService] ") + claim +
                               " ignored: an earlier claim is still waiting for the server");
        return false;
    }
    // Cleared only past the test: a refused claim must not touch the list of the claim that is
    // still running.
    _rewards.clear();
    return true;
}

// Keeps one entry per item, in order of first appearance: 1001 with 30, 1008 with 5 and 1001 with
// 20 become 1001 with 50 and 1008 with 5. The toast relies on this, since it takes a list of one
// entry as a single kind of item.
void MailService::Merge(const OrvaneLib::IMailReward& reward) {
    const std::int32_t idx = reward.ItemID();
    const auto found =
        std::find_if(_rewards.begin(), _rewards.end(), [idx](const Reward& r) { return r.Idx == idx; });
    if (found == _rewards.end()) {
        // Stored as it came, even when negative or too large, because the range is tested on the
        // final sum: 600000 twice makes 1200000, which is skipped as a whole.
        _rewards.emplace_back(idx, reward.Amount());
    } else {
        // Kept within the 32-bit range; a sum beyond kMaxRewardAmount is then skipped when booked.
        found->Amount = CappedSum(found->Amount, reward.Amount());
    }
}

platform::Task<void> MailService::GetRewardAsync(std::int32_t mailId, std::function<void()> callback) {
    if (!BeginClaim(("GetRewardAsync: mailId=" + std::to_string(mailId)).c_str())) {
        co_return;
    }
    // A local of the coroutine, so it lasts through the wait, the booking and the callback, and
    // ends on the early return too.
    const RunningMark claiming(claiming_);
    platform::Log::Info("[MailService] GetRewardAsync: mailId=" + std::to_string(mailId));
    OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail();
    std::optional<OrvaneLib::MailRewardList> claimed;
    if (mail != nullptr) {
        platform::Task<OrvaneLib::MailRewardList> claim = mail->ClaimMailRewardAsync(mailId);
        // Any list that comes back, even an empty one, gives claimed a value; without a manager it
        // stays without one.
        claimed = co_await claim;
    }
    platform::Log::Info("[MailService] ClaimMailRewardAsync result: " + (claimed ? Items(*claimed) : "null"));
    if (!claimed) {
        platform::Log::Warning("[MailService] ClaimMailRewardAsync returned null — 보상 수령 실패");
        co_return;
    }
    for (std::size_t i = 0; i < claimed->size(); ++i) {
        const OrvaneLib::IMailReward& reward = *(*claimed)[i];
        platform::Log::Info("[MailService] Reward[" + std::to_string(i) + "]: ItemID=" +
                            std::to_string(reward.ItemID()) + ", Amount=" + std::to_string(reward.Amount()));
        Merge(reward);
    }
    // Booked before the redraw and the callback, so both run after the counters have changed. For
    // an empty list ApplyRewards returns early, yet these two still follow.
    ApplyRewards(_rewards);
    PublishUpdate();
    if (callback) {
        callback();
    }
}

// Takes the same steps for the whole box. Rewards of different mails for the same item end up in
// one entry, and so share one kMaxRewardAmount limit.
platform::Task<void> MailService::GetAllRewardAsync(std::function<void()> callback) {
    if (!BeginClaim("GetAllRewardAsync")) {
        co_return;
    }
    const RunningMark claiming(claiming_);
    platform::Log::Info("[MailService] GetAllRewardAsync");
    OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail();
    std::optional<OrvaneLib::MailRewardList> claimed;
    if (mail != nullptr) {
        platform::Task<OrvaneLib::MailRewardList> claim = mail->ClaimAllMailRewardsAsync();
        claimed = co_await claim;
    }
    platform::Log::Info("[MailService] ClaimAllMailRewardsAsync result: " +
                        (claimed ? Items(*claimed) : "null"));
    if (claimed) {
        for (const std::shared_ptr<const OrvaneLib::IMailReward>& reward : *claimed) {
            platform::Log::Info("[MailService] AllReward: ItemID=" + std::to_string(reward->ItemID()) +
                                ", Amount=" + std::to_string(reward->Amount()));
            Merge(*reward);
        }
        ApplyRewards(_rewards);
        PublishUpdate();
    } else {
        platform::Log::Warning("[MailService] ClaimAllMailRewardsAsync returned null");
    }
    // Placed after both branches, so the caller learns of the end with or without a list; a
    // refused claim has returned long before.
    if (callback) {
        callback();
    }
}

// An entry that cannot be booked is passed over without holding back the others. Save and toast
// come after the loop, so they happen once per call, even when each entry was skipped. Without a
// game state nothing is booked, saved or shown.
void MailService::ApplyRewards(const std::vector<Reward>& rewards) {
    if (rewards.empty()) {
        platform::Log::Warning("[MailService] ApplyRewards: rewards is null or empty");
        return;
    }
    World* world = World::Instance();
    if (world == nullptr) {
        platform::Log::Warning("[MailService] ApplyRewards: no game state to book into");
        return;
    }
    platform::Log::Info("[MailService] ApplyRewards: " + std::to_string(rewards.size()) +
                        " reward types to apply");
    // For 1001 with 50 and a food counter of 200, the getter returns 200 and the setter writes
    // 250.
    for (const Reward& reward : rewards) {
        platform::Log::Info("[MailService] Applying: idx=" + std::to_string(reward.Idx) +
                            ", amount=" + std::to_string(reward.Amount));
        const Booking* booking = BookingOf(reward.Idx);
        if (booking == nullptr) {
            platform::Log::Warning("[MailService] Unknown reward item_idx: " + std::to_string(reward.Idx));
            continue;
        }
        if (!IsBookableAmount(reward.Amount)) {
            platform::Log::Warning("[MailService] Reward amount out of range skipped: idx=" +
                                   std::to_string(reward.Idx) + ", amount=" + std::to_string(reward.Amount));
            continue;
        }
        (world->*booking->set)(CappedSum((world->*booking->get)(), reward.Amount));
    }
    platform::Log::Info("[MailService] ApplyRewards complete, calling SaveData()");
    world->SaveData();
    ShowRewardToasts(rewards);
}

void MailService::ShowRewardToasts(const std::vector<Reward>& rewards) {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // The size counts skipped rewards too, so one known and one unknown item get the plain toast.
    // It is tested first because front() must not be called on an empty list. A lone 1001 with 50
    // gives the food text and the value "50".
    const std::optional<std::string> term = rewards.size() == 1 && IsBookableAmount(rewards.front().Amount)
                                                ? GetItemRewardTermKey(rewards.front().Idx)
                                                : std::nullopt;
    if (term) {
        manager->MiddleToastWithVaule(*term, std::to_string(rewards.front().Amount), false);
    } else {
        manager->MiddleToast(platform::Localization::Current().Translate(kGenericToast), false);
    }
}

// Reads the same table as the booking, so an item that can be booked also has its own text.
std::optional<std::string> MailService::GetItemRewardTermKey(std::int32_t serverIdx) {
    const Booking* booking = BookingOf(serverIdx);
    return booking != nullptr ? std::optional<std::string>(booking->term) : std::nullopt;
}

}  // namespace Service::Mail
