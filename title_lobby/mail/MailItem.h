#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/interfaces/IMail.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "title_lobby/mail/MailRewardItem.h"

namespace UI::Popup {

// One entry of the mail box: the mail's title, its remaining days, its reward icons and a button that
// opens the mail's detail (it claims nothing itself).
class MailItem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "_UI/Popup/MailItem";

    platform::Ref<UI::Popup::MailRewardItem> mailRewards;  // the reward template, hidden
    platform::Ref<platform::GameObject> content;           // parent of the reward icons
    platform::Ref<platform::Text> textTitle;
    // Its text as the template sets it is the format of the remaining days, "{0}" for the count.
    platform::Ref<platform::Text> textDateTime;
    platform::Ref<platform::GameObject> buttonGet;
    platform::Ref<platform::Text> buttonText;
    std::shared_ptr<const OrvaneLib::IMail> MailData;

    // Fills the entry with the mail: caption "보기" without rewards, else "받기"; the icons; the days
    // left; the title in the player's language; the button unless hideGetButton.
    void SetItem(std::shared_ptr<const OrvaneLib::IMail> data, bool hideGetButton);
    // Opens the mail's detail on the popup stack.
    void OnClick_Get();

private:
    std::string dateFormat_;
    bool dateFormatTaken_ = false;
};

}  // namespace UI::Popup
