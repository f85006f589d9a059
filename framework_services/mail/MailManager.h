#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IMailManager.h"
#include "framework_services/mail/IMailImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The framework's mail service over the in-house mail client on its child "Mail". It keeps the mails in
// two lists that are only ever cleared and refilled, never replaced:
//   old      a mail that has expired, whose rewards are claimed, or that has no rewards and was read;
//   current  every other mail: what the mail box shows.
// The unclaimed count is the server's at each poll and, at each change of the lists, the number of current
// mails with rewards not yet claimed. Read and claim requests run behind the loading overlay. Both timers
// (the count poll after login, the expiry sweep while the box is open) tick every 5 s of game time and
// end with the manager's object.
class MailManager final : public SingletonMB<MailManager>, public IMailManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.MailManager";
    // Game-time seconds between two ticks of either timer; the first tick comes one period after the start.
    static constexpr float kCheckIntervalSeconds = 5.f;

    // Makes the client (once) and hands it the server's base address.
    platform::Task<void> InitAsync(std::string orvaneServerUrl);

    platform::Event<>& OnOpenMailBox() override { return _onOpenMailBox; }
    platform::Event<const MailList&, const MailList&>& OnSetAllMails() override { return _onSetAllMails; }
    platform::Event<std::int32_t>& OnUnclaimedMailCount() override { return _onUnclaimedMailCount; }

    platform::Task<void> OpenMailBoxAsync(bool isMailRequest) override;
    void CloseMailBox() override;
    platform::Task<void> RequestAllMailsAsync() override;
    platform::Task<std::shared_ptr<const IMail>> MarkAsReadMailAsync(std::int32_t mailId) override;
    platform::Task<MailRewardList> ClaimMailRewardAsync(std::int32_t mailId) override;
    platform::Task<MailRewardList> ClaimAllMailRewardsAsync() override;
    std::int32_t GetUnclaimedMailCount() const override { return unclaimedMailCount; }
    // A poll tick while the previous count request still waits sends nothing, so a slow server does not
    // pile requests up in the network layer's one-at-a-time queue.
    platform::Task<void> StartCheckingGetUnclaimedMailCountAsync() override;
    void StopCheckingGetUnclaimedMailCount() override;

    const MailList& currentMails() const { return _curMails; }
    const MailList& oldMails() const { return _oldMails; }
    bool isSweepingExpiredMails() const { return static_cast<bool>(_expiredMailCheckDisposer); }
    bool isCheckingUnclaimedMailCount() const { return static_cast<bool>(_unclaimedMailCheckDisposer); }
    // The client; null before InitAsync.
    IMailImpl* impl() const { return _impl.get(); }

    // The sorting rule: expired, or claimed, or without rewards and read.
    static bool IsOldMail(const IMail& mail);

private:
    using OneMailRequest = platform::Task<std::shared_ptr<const IMail>> (IMailImpl::*)(std::int32_t);

    // The client's answer to the request; before the start, which made the client, its empty result.
    template <class T, class... Args>
    platform::Task<T> Ask(platform::Task<T> (IMailImpl::*request)(Args...), Args... args) const {
        IMailImpl* impl = _impl.get();
        return impl != nullptr ? (impl->*request)(args...) : platform::Task<T>::FromResult(T{});
    }
    // Sends a request about one mail behind the loading overlay, then moves the mail the server returned
    // and publishes the lists, whatever came back.
    platform::Task<std::shared_ptr<const IMail>> SettleOneMailAsync(OneMailRequest request,
                                                                    std::int32_t mailId);
    // Raises OnSetAllMails, then works the unclaimed count out from the current list and raises it.
    void _OnSetAllMails();
    // Moves the current mail with the same ID to the end of the old list as `mail`, the server's newer
    // version, when `mail` is old by the sorting rule.
    void _MoveToOldMails(const std::shared_ptr<const IMail>& mail);
    void SweepExpiredMails();
    void StopTimer(platform::InvokeHandle& timer);
    // One count request; its reply sets and raises the count.
    platform::Task<void> FetchUnclaimedMailCountAsync();
    void SetUnclaimedMailCount(std::int32_t count);

    platform::Event<> _onOpenMailBox;
    platform::Event<const MailList&, const MailList&> _onSetAllMails;
    platform::Event<std::int32_t> _onUnclaimedMailCount;
    ManagerRef<IMailImpl> _impl;
    MailList _curMails;
    MailList _oldMails;
    platform::InvokeHandle _expiredMailCheckDisposer;
    platform::InvokeHandle _unclaimedMailCheckDisposer;
    std::int32_t unclaimedMailCount = 0;
    // Count requests sent and not yet answered.
    std::int32_t countRequestsWaiting_ = 0;
};

}  // namespace OrvaneLib
