/*
 * Fills one row of the mail box from a mail and, on a click, hands that same mail to a newly
 * created detail popup. SetItem has to come first, since the click passes on whatever MailData
 * holds; each missing widget is skipped on its own.
 */
#include "title_lobby/mail/MailItem.h"

#include <utility>

#include "title_lobby/mail/MailLanguage.h"
#include "title_lobby/mail/PopupMailDetail.h"
#include "title_lobby/ui/PopupManager.h"

namespace UI::Popup {

namespace {

// Replaces the first occurrence only, and returns a format without the placeholder unchanged:
// "{0}일 남음" with 3 becomes "3일 남음".
std::string Replaced(std::string format, std::string_view placeholder, const std::string& value) {
    const std::size_t at = format.find(placeholder);
    return at == std::string::npos ? format : format.replace(at, placeholder.size(), value);
}

}  // namespace

void MailItem::SetItem(std::shared_ptr<const OrvaneLib::IMail> data, bool hideGetButton) {
    // Stored before the null check, so a null mail replaces the old one while the widgets keep
    // their present look.
    MailData = std::move(data);
    if (!MailData) {
        return;
    }
    const OrvaneLib::IMail& mail = *MailData;
    if (platform::Text* caption = buttonText.get()) {
        caption->text(MailLanguage::Caption(mail, "보기"));
    }
    if (platform::GameObject* icons = content.get()) {
        MailRewardItem::AddIcons(mail.Rewards(), *icons, mailRewards.get());
    }
    if (platform::Text* date = textDateTime.get()) {
        // The template's text is the format; kept so that a second fill still finds its "{0}".
        if (!dateFormatTaken_) {
            dateFormat_ = date->text();
            dateFormatTaken_ = true;
        }
        date->text(Replaced(dateFormat_, "{0}", std::to_string(mail.RemainDays())));
    }
    if (platform::Text* title = textTitle.get()) {
        title->text(MailLanguage::Title(mail));
    }
    if (platform::GameObject* button = buttonGet.get()) {
        button->SetActive(!hideGetButton);
    }
}

void MailItem::OnClick_Get() {
    Manager::Popup::PopupManager* manager = Manager::Popup::PopupManager::Instance();
    Manager::Popup::PopupBase* popup =
        manager != nullptr ? manager->Create(Manager::Popup::PopupType::PopupDetail, true, false) : nullptr;
    // The cast gives null for a null popup as well as for one of another type, so a missing
    // manager also ends here.
    if (auto* detail = dynamic_cast<PopupMailDetail*>(popup)) {
        detail->SetDetail(MailData);
    }
}

}  // namespace UI::Popup
