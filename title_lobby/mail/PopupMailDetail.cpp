/*
 * Fills the detail view from one mail and runs its button. SetDetail stores the mail that
 * OnClick_GetReward later works on; the claim itself is handed to MailService, which closes the
 * view through a callback.
 */
#include "title_lobby/mail/PopupMailDetail.h"

#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/ui/Localization.h"
#include "title_lobby/mail/MailLanguage.h"
#include "title_lobby/mail/MailService.h"
#include "title_lobby/mail/TimeHelper.h"

namespace UI::Popup {

// A null mail leaves the texts as they are but clears the stored mail, so the button then does
// nothing.
void PopupMailDetail::SetDetail(std::shared_ptr<const OrvaneLib::IMail> mailData) {
    _mailData = std::move(mailData);
    if (!_mailData) {
        return;
    }
    const OrvaneLib::IMail& mail = *_mailData;
    platform::Localization& localization = platform::Localization::Current();
    if (platform::Text* caption = textButton.get()) {
        caption->text(MailLanguage::Caption(mail, "삭제"));
    }
    if (platform::Text* title = textTitle.get()) {
        title->text(MailLanguage::Title(mail));
    }
    if (platform::Text* body = textContent.get()) {
        body->text(MailLanguage::Content(mail));
    }
    if (platform::Text* date = textDateTime.get()) {
        const std::string sent = Helper::Time::TimeHelper::GetFormattedTime(
            mail.SentDateTimestamp(), localization.Translate("MAIL_DATE_FORMAT"));
        std::string line = localization.Translate("수신날짜 : {0}");
        // Only the first "{0}" is replaced, three characters long; a translation without it is
        // shown unchanged.
        if (const std::size_t at = line.find("{0}"); at != std::string::npos) {
            line.replace(at, 3, sent);
        }
        date->text(std::move(line));
    }
    if (platform::GameObject* icons = content.get()) {
        MailRewardItem::AddIcons(mail.Rewards(), *icons, mailRewards.get());
    }
}

platform::Task<void> PopupMailDetail::OnClick_GetReward() {
    // Kept apart from the popup, which may be destroyed while the read waits.
    const std::shared_ptr<const OrvaneLib::IMail> mail = _mailData;
    OrvaneLib::IMailManager* manager = OrvaneLib::Managers::Mail();
    if (!mail || manager == nullptr) {
        co_return;
    }
    // Both are taken before the wait, because this object may not be touched afterwards until they
    // have been checked.
    const platform::CancellationToken destroyed = destroyCancellationToken();
    const platform::Ref<PopupMailDetail> self(this);
    platform::Task<std::shared_ptr<const OrvaneLib::IMail>> read = manager->MarkAsReadMailAsync(mail->ID());
    const std::shared_ptr<const OrvaneLib::IMail> marked = co_await read;
    if (!marked || destroyed.IsCancellationRequested() || !self.alive()) {
        co_return;
    }
    if (mail->Rewards().empty()) {
        Close();
        co_return;
    }
    // The claim outlives this routine, so the callback holds its own copy of the reference and
    // tests it before closing. If MailService ignores the claim, the detail stays open.
    platform::Task<void> claim = Service::Mail::MailService::Instance().GetRewardAsync(mail->ID(), [self] {
        if (PopupMailDetail* detail = self.get()) {
            detail->Close();
        }
    });
    claim.Forget();
}

}  // namespace UI::Popup
