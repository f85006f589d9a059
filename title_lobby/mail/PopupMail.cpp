/*
 * Keeps the list of mail entries in step with the mail box manager. Show subscribes and then asks
 * for the mails; each delivery reaches OnSetAllMails, which stores copies and calls UpdateUI. A
 * settled claim also leads to UpdateUI, which rebuilds from the stored copies without a new fetch.
 * Each rebuild removes the old entries before making new ones.
 */
#include "title_lobby/mail/PopupMail.h"

#include <memory>

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "platform/events/MessageBroker.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Task.h"
#include "title_lobby/mail/MailService.h"
#include "title_lobby/mail/OnUpdateMailItemList.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace UI::Popup {

namespace {}  // namespace

void PopupMail::Init() {
    PopupBase::Init();
}

void PopupMail::Show() {
    OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail();
    // Dropped even when there is no manager, so a repeated Show leaves no link from the earlier
    // one.
    openLink_.Reset();
    setAllLink_.Reset();
    if (mail != nullptr) {
        openLink_ = mail->OnOpenMailBox().Subscribe(&PopupMail::OnOpenMailBox);
        setAllLink_ = mail->OnSetAllMails().Subscribe(
            [this](const OrvaneLib::MailList& cur, const OrvaneLib::MailList& old) {
                OnSetAllMails(cur, old);
            });
    }
    if (UI::Popup::MailItem* entry = MailItem.get()) {
        entry->gameObject().SetActive(false);
    }
    updateLink_ = platform::MessageBroker::Default().Receive<OnUpdateMailItemList>(
        [this](const OnUpdateMailItemList&) { UpdateUI(); });
    if (mail != nullptr) {
        // Started only after the subscriptions above, so a delivery cannot arrive before there is
        // a listener.
        platform::Task<void> open = mail->OpenMailBoxAsync(true);
        open.Forget();
    }
    PopupBase::Show();
}

void PopupMail::Close() {
    // A second call must not close the manager's box or start the popup's closing again.
    if (closed_) {
        return;
    }
    closed_ = true;
    if (OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail()) {
        mail->CloseMailBox();
    }
    openLink_.Reset();
    setAllLink_.Reset();
    CancelToken();
    PopupBase::Close();
}

void PopupMail::OnSetAllMails(const OrvaneLib::MailList& curMails, const OrvaneLib::MailList& oldMails) {
    // Copies: the manager's own lists change later.
    _mails = curMails;
    _mailsExpired = oldMails;
    // Set before the redraw, because CreatePostItem reads it to tell an empty box from one not
    // delivered yet.
    _isSetData = true;
    UpdateUI();
}

void PopupMail::OnClick_GetAll() {
    // The callback is empty because the list is redrawn through OnUpdateMailItemList.
    platform::Task<void> claim = Service::Mail::MailService::Instance().GetAllRewardAsync([] {});
    claim.Forget();
}

void PopupMail::ResetMailItemList() {
    CancelToken();
    for (const platform::Ref<UI::Popup::MailItem>& item : _mailItems) {
        // An entry may already be destroyed; its reference then gives null and is passed over.
        if (UI::Popup::MailItem* live = item.get()) {
            // Out of sight at once; gone at the end of the frame.
            live->gameObject().SetActive(false);
            platform::Object::Destroy(live->gameObject());
        }
    }
    _mailItems.clear();
}

// Only adds entries, so ResetMailItemList has to run first or the old ones would stay in the list.
void PopupMail::CreatePostItem() {
    if (_mails.empty()) {
        ScreenLayout::Show(buttonAllClaim, false);
        ScreenLayout::Show(emptyIcon, _isSetData);
        return;
    }
    bool anyReward = false;
    platform::GameObject* parent = content.get();
    for (const std::shared_ptr<const OrvaneLib::IMail>& mail : _mails) {
        anyReward = anyReward || !mail->Rewards().empty();
        platform::GameObject* copy =
            parent != nullptr ? platform::Object::Instantiate(UI::Popup::MailItem::kTemplate, parent)
                              : nullptr;
        UI::Popup::MailItem* item = copy != nullptr ? copy->GetComponent<UI::Popup::MailItem>() : nullptr;
        if (item == nullptr) {
            continue;
        }
        copy->SetActive(true);
        item->SetItem(mail, false);
        _mailItems.emplace_back(*item);
        // Mails A, B, C end up as siblings C, B, A, the order LayOutEntries assumes.
        copy->SetAsFirstSibling();
    }
    LayOutEntries();
    ScreenLayout::Show(buttonAllClaim, anyReward);
    ScreenLayout::Show(emptyIcon, false);
}

void PopupMail::LayOutEntries() {
    // The entries stack downwards from the top of the list; each was moved to the first place when it
    // was made, so the last one made is on top.
    const platform::GameObject* parent = content.get();
    const float top = parent != nullptr ? parent->transform().sizeDelta().y / 2.f : 0.f;
    const std::size_t count = _mailItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (UI::Popup::MailItem* live = _mailItems[i].get()) {
            platform::Transform& rect = live->gameObject().transform();
            const float place = static_cast<float>(count - 1 - i);
            const float height = rect.sizeDelta().y + kEntrySpacing;
            // Multiplying by place needs entries of equal height. With a content height of 400,
            // top is 200; entries of 90 plus 10 spacing put the last of three at 150, then 50 and
            // -50.
            rect.anchoredPosition({0.f, top - height * (place + 0.5f)});
        }
    }
}

void PopupMail::UpdateUI() {
    ResetMailItemList();
    CreatePostItem();
}

// Releasing the source makes a repeated call do nothing.
void PopupMail::CancelToken() {
    if (_cancellationToken) {
        _cancellationToken->Cancel();
        _cancellationToken.reset();
    }
}

}  // namespace UI::Popup
