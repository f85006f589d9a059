#pragma once

#include <memory>

#include "framework/interfaces/IMail.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"
#include "title_lobby/mail/MailRewardItem.h"
#include "title_lobby/ui/PopupBase.h"

namespace UI::Popup {

// One mail opened from the mail box: its title, body, date sent and reward icons, and one button. The
// button marks the mail read first; then a mail without rewards ("삭제") closes the detail, and a mail
// with rewards ("받기") is claimed with the detail's own close as the claim's callback. A failed read
// leaves the detail open; a detail destroyed while the read waits does nothing more.
class PopupMailDetail : public Manager::Popup::PopupBase {
public:
    platform::Ref<UI::Popup::MailRewardItem> mailRewards;  // the reward template, hidden
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textContent;
    platform::Ref<platform::Text> textDateTime;
    platform::Ref<platform::Text> textButton;
    platform::Ref<platform::GameObject> content;  // parent of the reward icons
    std::shared_ptr<const OrvaneLib::IMail> _mailData;

    void SetDetail(std::shared_ptr<const OrvaneLib::IMail> mailData);
    // The button's routine; the button starts it without waiting for it.
    platform::Task<void> OnClick_GetReward();
};

}  // namespace UI::Popup
