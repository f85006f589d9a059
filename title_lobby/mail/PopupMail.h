#pragma once

#include <optional>
#include <vector>

#include "framework/interfaces/IMail.h"
#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"
#include "title_lobby/mail/MailItem.h"
#include "title_lobby/ui/PopupBase.h"

namespace UI::Popup {

// The player's mail box: one entry per current mail, the last mail of the list on top, and a claim-all
// button. It is shown at once; the mail box manager fetches the mails behind its loading overlay and
// delivers them later, and until then neither the empty icon nor the claim-all button shows. Once they
// are there the empty icon shows exactly when there is no current mail, and the claim-all button exactly
// when the shown mails hold a reward. The list is drawn again at every delivery of the manager and at
// every OnUpdateMailItemList of a claim. The old mails are kept, not shown.
class PopupMail : public Manager::Popup::PopupBase {
public:
    platform::Ref<UI::Popup::MailItem> MailItem;  // the entry template, a hidden child of content
    platform::Ref<platform::GameObject> content;  // parent of the entries
    platform::Ref<platform::GameObject> emptyIcon;
    platform::Ref<platform::GameObject> buttonAllClaim;  // optional
    OrvaneLib::MailList _mails;
    OrvaneLib::MailList _mailsExpired;
    std::vector<platform::Ref<UI::Popup::MailItem>> _mailItems;
    // Cancelled and released by CancelToken; nothing here makes one.
    std::optional<platform::CancellationSource> _cancellationToken;
    bool _isSetData = false;

    void Init() override;
    // Listens to the manager and to the claims' redraws, asks the manager to open the box with a fetch
    // (not waited for) and shows the popup.
    void Show() override;
    // Closes the manager's box, stops listening to the manager and closes the popup with its animation.
    void Close() override;

    void OnSetAllMails(const OrvaneLib::MailList& curMails, const OrvaneLib::MailList& oldMails);
    static void OnOpenMailBox() {}
    // Starts the claim of every reward, not waited for.
    void OnClick_GetAll();

    void ResetMailItemList();
    void CreatePostItem();
    void UpdateUI();
    void CancelToken();

private:
    static constexpr float kEntrySpacing = 10.f;

    void LayOutEntries();

    platform::Subscription openLink_;
    platform::Subscription setAllLink_;
    platform::Subscription updateLink_;
    bool closed_ = false;
};

}  // namespace UI::Popup
