#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The mail screens' templates, built in code: the mail box "_UI/Popup/PopupMail" (a UI popup) and the
// mail detail "_UI/Popup/PopupDetail" (a System popup, so the back key closes it first), each sliding up
// from the bottom of the screen, with the mail entry "_UI/Popup/MailItem" and the reward icon
// "_UI/Popup/MailRewardItem" that they copy.
//
// Paths under each popup's "Panel": the box's "btnClose", "btnAllClaim", "emptyIcon" and
// "list/content" with its entries (each with "textTitle", "textDateTime", "content" of icons and
// "buttonGet"); the detail's "btnClose", "btnReward", "textTitle", "textContent", "textDateTime" and
// "content".
class MailPopupTemplates {
public:
    static constexpr int kMailSortingOrder = 700;
    static constexpr int kDetailSortingOrder = 710;

    // Registers each one the registry does not hold yet; one registered before is kept.
    static void Register(platform::TemplateRegistry& templates);

    static void BuildMailBox(platform::GameObject& root);
    static void BuildDetail(platform::GameObject& root);
    static void BuildEntry(platform::GameObject& root);
    static void BuildRewardIcon(platform::GameObject& root);
};
