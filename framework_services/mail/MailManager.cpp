/*
 * Sorts the mails the server returns into a current and an old list, publishes both through one
 * event and then works out the unclaimed count. Requests go through the client that InitAsync
 * makes. A full request empties the lists and refills them, while a read, a claim or the expiry
 * sweep moves single mails from current to old. The manager can be destroyed while a reply is
 * pending, so the coroutines that touch members after a wait hold a weak reference and test it
 * first. The two repeating timers, the sweep and the count poll, are stopped through StopTimer.
 */
#include "framework_services/mail/MailManager.h"

#include <algorithm>
#include <utility>

#include "framework/Managers.h"
#include "framework_services/ServiceImpl.h"
#include "framework_services/mail/MailInHouse.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib {
namespace {

// Shows the framework's loading overlay for as long as it lives, so a request that ends by a failure (or
// by its object going) still hides it. The overlay is not counted: the first scope to end hides it.
class LoadingOverlayScope {
public:
    LoadingOverlayScope() : ui_(Managers::UI()) {
        // Without a UI manager owner_ stays empty, so the destructor closes nothing either.
        if (ui_ != nullptr) {
            owner_ = dynamic_cast<platform::Component*>(ui_);
            ui_->OpenLoading();
        }
    }
    ~LoadingOverlayScope() {
        if (owner_.alive()) {
            ui_->CloseLoading();
        }
    }
    LoadingOverlayScope(const LoadingOverlayScope&) = delete;
    LoadingOverlayScope& operator=(const LoadingOverlayScope&) = delete;

private:
    IUIManager* ui_;
    // Held weakly: the overlay's manager may go first when everything shuts down.
    platform::Ref<platform::Component> owner_;
};

bool HasRewards(const IMail& mail) {
    return !mail.Rewards().empty();
}

// Every reward of the mails, mail after mail, each mail's in its order.
MailRewardList RewardsOf(const MailList& mails) {
    MailRewardList rewards;
    for (const auto& mail : mails) {
        rewards.insert(rewards.end(), mail->Rewards().begin(), mail->Rewards().end());
    }
    return rewards;
}

}  // namespace

platform::Task<void> MailManager::InitAsync(std::string orvaneServerUrl) {
    // A second call keeps the client it finds and only runs that client's InitAsync again with the
    // new address.
    if (_impl.get() == nullptr) {
        _impl.Set(CreateServiceImpl<MailInHouse>(*this, "Mail"));
    }
    return _impl.get()->InitAsync(std::move(orvaneServerUrl));
}

// Expiry outranks the rest, so an expired mail is old even with rewards still unclaimed. Otherwise
// rewards decide which flag counts: a mail with two rewards that was read but not claimed stays
// current, and the same mail without rewards would be old.
bool MailManager::IsOldMail(const IMail& mail) {
    if (mail.IsExpired()) {
        return true;
    }
    return HasRewards(mail) ? mail.IsAcceptedReward() : mail.IsRead();
}

platform::Task<void> MailManager::OpenMailBoxAsync(bool isMailRequest) {
    const platform::Ref<MailManager> self(this);
    // Listeners hear of the opening before the request is sent, so the new mails reach them later
    // through the lists event.
    _onOpenMailBox.Invoke();
    if (isMailRequest) {
        platform::Task<void> request = RequestAllMailsAsync();
        co_await request;
        if (!self.alive()) {
            co_return;
        }
    }
    // Opening twice without closing would otherwise overwrite the first timer's handle and leave
    // that timer running beyond the reach of CloseMailBox.
    StopTimer(_expiredMailCheckDisposer);
    _expiredMailCheckDisposer =
        InvokeRepeating([this] { SweepExpiredMails(); }, kCheckIntervalSeconds, kCheckIntervalSeconds);
}

void MailManager::CloseMailBox() {
    // The lists are emptied without an event, and the unclaimed count keeps its last value.
    _curMails.clear();
    _oldMails.clear();
    StopTimer(_expiredMailCheckDisposer);
}

platform::Task<void> MailManager::RequestAllMailsAsync() {
    const platform::Ref<MailManager> self(this);
    const LoadingOverlayScope loading;
    _oldMails.clear();
    _curMails.clear();
    platform::Task<MailList> request = Ask(&IMailImpl::RequestAllMailsAsync);
    const MailList mails = co_await request;
    if (!self.alive()) {
        co_return;
    }
    for (const auto& mail : mails) {
        (IsOldMail(*mail) ? _oldMails : _curMails).push_back(mail);
    }
    _OnSetAllMails();
}

platform::Task<std::shared_ptr<const IMail>> MailManager::MarkAsReadMailAsync(std::int32_t mailId) {
    return SettleOneMailAsync(&IMailImpl::MarkAsReadMailAsync, mailId);
}

platform::Task<MailRewardList> MailManager::ClaimMailRewardAsync(std::int32_t mailId) {
    platform::Task<std::shared_ptr<const IMail>> claim =
        SettleOneMailAsync(&IMailImpl::ClaimMailRewardAsync, mailId);
    // The rewards are read from the mail in the reply. A null reply gives an empty list.
    const std::shared_ptr<const IMail> mail = co_await claim;
    co_return mail != nullptr ? mail->Rewards() : MailRewardList{};
}

platform::Task<std::shared_ptr<const IMail>> MailManager::SettleOneMailAsync(OneMailRequest request,
                                                                             std::int32_t mailId) {
    const platform::Ref<MailManager> self(this);
    const LoadingOverlayScope loading;
    platform::Task<std::shared_ptr<const IMail>> reply = Ask(request, mailId);
    std::shared_ptr<const IMail> mail = co_await reply;
    // The caller gets the reply even when the manager has gone; only the lists and events need it
    // alive.
    if (self.alive()) {
        _MoveToOldMails(mail);
        _OnSetAllMails();
    }
    co_return mail;
}

platform::Task<MailRewardList> MailManager::ClaimAllMailRewardsAsync() {
    const platform::Ref<MailManager> self(this);
    const LoadingOverlayScope loading;
    platform::Task<MailList> request = Ask(&IMailImpl::ClaimAllMailRewardsAsync);
    const MailList mails = co_await request;
    if (self.alive()) {
        for (const auto& mail : mails) {
            _MoveToOldMails(mail);
        }
        // Raised once after all the moves, so listeners see the finished lists and not each step.
        _OnSetAllMails();
    }
    // Taken from the reply and not from the lists, so mails that were not in the current list
    // count too.
    co_return RewardsOf(mails);
}

platform::Task<void> MailManager::StartCheckingGetUnclaimedMailCountAsync() {
    const platform::Ref<MailManager> self(this);
    StopCheckingGetUnclaimedMailCount();
    platform::Task<void> first = FetchUnclaimedMailCountAsync();
    co_await first;
    if (!self.alive()) {
        co_return;
    }
    // A call that overlapped this one may have set up its timer meanwhile: this one replaces it.
    StopCheckingGetUnclaimedMailCount();
    _unclaimedMailCheckDisposer = InvokeRepeating(
        [this] {
            // If a request sent at the 5 s tick is answered at 17 s, the ticks at 10 s and 15 s
            // send nothing and the one at 20 s sends the next.
            if (countRequestsWaiting_ == 0) {
                FetchUnclaimedMailCountAsync().Forget();
            }
        },
        kCheckIntervalSeconds, kCheckIntervalSeconds);
}

void MailManager::StopCheckingGetUnclaimedMailCount() {
    StopTimer(_unclaimedMailCheckDisposer);
}

platform::Task<void> MailManager::FetchUnclaimedMailCountAsync() {
    const platform::Ref<MailManager> self(this);
    IMailImpl* impl = _impl.get();
    ++countRequestsWaiting_;
    // Without a client the answer is 0, which is still stored and raised like a server's count.
    platform::Task<std::int32_t> request =
        impl != nullptr ? impl->GetUnclaimedMailCountAsync() : platform::Task<std::int32_t>::FromResult(0);
    const std::int32_t count = co_await request;
    if (!self.alive()) {
        co_return;
    }
    --countRequestsWaiting_;
    SetUnclaimedMailCount(count);
}

void MailManager::SetUnclaimedMailCount(std::int32_t count) {
    // Stored before the event, so a listener that calls GetUnclaimedMailCount already reads the
    // new value.
    unclaimedMailCount = count;
    _onUnclaimedMailCount.Invoke(count);
}

void MailManager::_OnSetAllMails() {
    _onSetAllMails.Invoke(_curMails, _oldMails);
    const auto unclaimed = std::count_if(_curMails.begin(), _curMails.end(), [](const auto& mail) {
        return HasRewards(*mail) && !mail->IsAcceptedReward();
    });
    SetUnclaimedMailCount(static_cast<std::int32_t>(unclaimed));
}

void MailManager::_MoveToOldMails(const std::shared_ptr<const IMail>& mail) {
    // A mail that was marked as read but still has unclaimed rewards is not old, so it stays where
    // it is.
    if (mail == nullptr || !IsOldMail(*mail)) {
        return;
    }
    const auto current = std::find_if(_curMails.begin(), _curMails.end(), [&mail](const auto& candidate) {
        return candidate->ID() == mail->ID();
    });
    // A mail that is not in the current list is not added, so one that was moved before does not
    // enter the old list twice.
    if (current == _curMails.end()) {
        return;
    }
    _curMails.erase(current);
    _oldMails.push_back(mail);
}

void MailManager::SweepExpiredMails() {
    // Collected first because _MoveToOldMails erases from _curMails, which would break a loop
    // running over that list.
    MailList expired;
    std::copy_if(_curMails.begin(), _curMails.end(), std::back_inserter(expired),
                 [](const auto& mail) { return mail->IsExpired(); });
    for (const auto& mail : expired) {
        _MoveToOldMails(mail);
    }
    if (!expired.empty()) {
        _OnSetAllMails();
    }
}

void MailManager::StopTimer(platform::InvokeHandle& timer) {
    if (timer) {
        CancelInvoke(timer);
        // The emptied handle makes a second stop do nothing and lets the manager's two timer
        // queries answer false.
        timer = {};
    }
}

}  // namespace OrvaneLib
