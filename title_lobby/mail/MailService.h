#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/PlainSingleton.h"
#include "framework/interfaces/IMailReward.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"
#include "title_lobby/mail/Reward.h"

namespace Service::Mail {

// The game's side of server mail. It forwards each change of the unclaimed-mail count to the lobby's
// badges, and it claims mail rewards through the mail box manager: a claim's rewards are merged by item,
// booked into the game state through its properties, saved once and shown in one toast, and then
// OnUpdateMailItemList tells the open mail box to redraw. Made on first use and kept for the run; the
// title starts it once the player holds a token. Main thread only.
//
// One claim runs at a time: a claim started while another waits for the server is ignored (logged; no
// request, no booking, its callback not called), so no claim books another's rewards.
class MailService : public OrvaneLib::PlainSingleton<MailService> {
public:
    // The largest amount of one reward that is booked; a larger or negative one is skipped.
    static constexpr std::int32_t kMaxRewardAmount = 1'000'000;

    // Listens to the mail box manager's unclaimed count; again after a call leaves one subscription.
    // Without a mail box manager it only drops the old subscription.
    void Init();

    // Recomputes the side menu's badges, the mail badge among them, when the lobby's badge manager
    // exists; the count itself is read there.
    static void OnUnclaimedMailCount(std::int32_t count);

    // Claims one mail's rewards and books them. A failed claim books nothing but still publishes the
    // redraw; the callback runs only when a list of rewards came back.
    platform::Task<void> GetRewardAsync(std::int32_t mailId, std::function<void()> callback);
    // Claims every claimable reward and books them; the redraw is published and the callback runs also
    // when the claim failed.
    platform::Task<void> GetAllRewardAsync(std::function<void()> callback);

    // Books each reward into its game-state counter (capped at the largest 32-bit value), then saves and
    // shows one toast. An unknown index or an amount outside 0 … kMaxRewardAmount is skipped with a
    // warning. An empty list books, saves and shows nothing.
    static void ApplyRewards(const std::vector<Reward>& rewards);
    // One toast: the item's own text with the amount for a single bookable reward, else the plain one.
    static void ShowRewardToasts(const std::vector<Reward>& rewards);
    // The toast term of a server item index, with "{[value01]}" for the amount; none for an unknown one.
    static std::optional<std::string> GetItemRewardTermKey(std::int32_t serverIdx);

    // The merged rewards of the last claim.
    const std::vector<Reward>& rewards() const { return _rewards; }
    bool isClaiming() const { return claiming_; }

private:
    // False (and the ignored claim logged) while a claim waits; otherwise starts one afresh.
    bool BeginClaim(const char* claim);
    void Merge(const OrvaneLib::IMailReward& reward);

    std::vector<Reward> _rewards;
    bool claiming_ = false;
    platform::Subscription unclaimedLink_;
};

}  // namespace Service::Mail
