/*
 * Registers builder functions for the mail screens and assembles each screen when its template is
 * made. The two popups share a frame of canvas, dimmed backdrop and sliding panel, then add their
 * own widgets and store references to them in the popup component. Builders nest through the
 * registry: the mail box copies an entry, and an entry copies a reward icon, so the inner
 * templates have to be registered by the time an outer one is built. Captions, lists and
 * visibility that depend on a mail are left for the popup components to fill.
 */
#include "title_lobby/mail/MailPopupTemplates.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"
#include "title_lobby/mail/MailItem.h"
#include "title_lobby/mail/MailRewardItem.h"
#include "title_lobby/mail/PopupMail.h"
#include "title_lobby/mail/PopupMailDetail.h"
#include "title_lobby/ui/PopupAnimation.h"
#include "title_lobby/ui/PopupType.h"
#include "title_lobby/ui/ScreenLayout.h"

using L = ScreenLayout;

namespace {

// Laid out on the landscape screen of 1920 × 1080.
constexpr platform::Vector2 kPanelSize{1400.f, 900.f};
// Measured from the panel's centre: a button of 100 × 100 here reaches x = 650 + 50 = 700 and y =
// 400 + 50 = 450, which is exactly the top right corner of the 1400 × 900 panel.
constexpr platform::Vector2 kClosePlace{650.f, 400.f};

// Popup paths are formed from the type's name, so renaming a type there also changes the path its
// template is registered under.
std::string PopupPath(Manager::Popup::PopupType type) {
    return "_UI/Popup/" + Manager::Popup::PopupTypeName(type);
}

// The popup's canvas and its panel, which slides up from below the screen and back.
platform::GameObject& PopupFrame(platform::GameObject& root, int sortingOrder) {
    root.transform().sizeDelta(L::kCover);
    platform::Canvas& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortingOrder(sortingOrder);
    // Makes the canvas sort by its own number instead of its parent's, which puts the detail at
    // 710 above the mail box at 700.
    canvas.overrideSorting(true);
    root.AddComponent<platform::CanvasScaler>().uiScaleMode(
        platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    root.AddComponent<platform::CanvasRaycaster>();
    // The dimmed screen behind the panel takes the touches meant for what lies under the popup.
    L::Image("dim", root, L::kCover);
    platform::GameObject& panel = L::Group("Panel", root, kPanelSize);
    L::Image("bg", panel, kPanelSize);
    auto& animation = root.AddComponent<Manager::Popup::PopupAnimation>();
    // The animation sits on the root but moves the panel alone, so the dimmed backdrop stays still
    // and covers the screen during the slide.
    animation.rect = panel;
    animation.panelMoveType = Manager::Popup::PanelMoveType::BotToTop;
    return panel;
}

// A hidden copy of a template under the parent, as the screen's own template to copy from.
template <class T>
T* HiddenCopy(std::string_view path, platform::GameObject& parent) {
    // Goes through the template path, so T's own builder runs here first. Null comes back when the
    // path yields no object or the object has no T; in the second case the hidden copy still stays
    // under the parent.
    platform::GameObject* copy = platform::Object::Instantiate(path, &parent);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetActive(false);
    return copy->GetComponent<T>();
}

// A button with a plain caption label "Text", which the screen fills itself.
platform::Text& CaptionedButton(const std::string& name, platform::GameObject& parent, platform::Vector2 size,
                                platform::Vector2 anchored, platform::Button*& button) {
    // The button comes back through the out parameter and its label as the result, since callers
    // need both: the label to fill, the button to bind.
    button = &L::Button(name, parent, size, anchored);
    return L::Text("Text", button->gameObject(), size);
}

}  // namespace

// The builders are passed as functions and not called here, so the order of these four lines does
// not matter.
void MailPopupTemplates::Register(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(PopupPath(Manager::Popup::PopupType::PopupMail), &BuildMailBox);
    templates.RegisterMissing(PopupPath(Manager::Popup::PopupType::PopupDetail), &BuildDetail);
    templates.RegisterMissing(std::string(UI::Popup::MailItem::kTemplate), &BuildEntry);
    templates.RegisterMissing(std::string(UI::Popup::MailRewardItem::kTemplate), &BuildRewardIcon);
}

void MailPopupTemplates::BuildMailBox(platform::GameObject& root) {
    platform::GameObject& panel = PopupFrame(root, kMailSortingOrder);
    auto& popup = root.AddComponent<UI::Popup::PopupMail>();
    popup.PopupSameType = Manager::Popup::PopupSameType::UI;
    L::LocalizedText("textTitle", panel, {800.f, 90.f}, {0.f, 390.f}, "우편함");
    // Close is a member of the base class, so the base is named as the binding's type, although
    // popup is a PopupMail.
    L::Bind<Manager::Popup::PopupBase>(L::Button("btnClose", panel, {100.f, 100.f}, kClosePlace), popup,
                                       &Manager::Popup::PopupBase::Close);
    // The list scrolls up and down under a drag.
    platform::GameObject& list = L::Group("list", panel, {1300.f, 620.f}, {0.f, 10.f});
    platform::ScrollView& scroll = list.AddComponent<platform::ScrollView>();
    scroll.horizontal(false);
    platform::GameObject& content = L::Group("content", list, {1300.f, 620.f});
    scroll.content(&content);
    popup.content = content;
    // The template shares its parent with the real entries, so code that walks the content's
    // children will meet this inactive one too.
    popup.MailItem = HiddenCopy<UI::Popup::MailItem>(UI::Popup::MailItem::kTemplate, content);
    platform::GameObject& empty = L::Group("emptyIcon", panel, {600.f, 300.f});
    L::Image("icon", empty, {200.f, 200.f}, {0.f, 50.f});
    L::LocalizedText("text", empty, {600.f, 80.f}, {0.f, -100.f}, "받은 우편이 없습니다.");
    empty.SetActive(false);
    popup.emptyIcon = empty;
    platform::Button& claimAll = L::Button("btnAllClaim", panel, {400.f, 100.f}, {0.f, -380.f}, "모두 받기");
    L::Bind(claimAll, popup, &UI::Popup::PopupMail::OnClick_GetAll);
    // The claim button, like the empty notice above, starts hidden, so neither shows before the
    // popup has decided which one applies.
    claimAll.gameObject().SetActive(false);
    popup.buttonAllClaim = claimAll.gameObject();
}

void MailPopupTemplates::BuildDetail(platform::GameObject& root) {
    platform::GameObject& panel = PopupFrame(root, kDetailSortingOrder);
    auto& popup = root.AddComponent<UI::Popup::PopupMailDetail>();
    popup.PopupSameType = Manager::Popup::PopupSameType::System;
    L::Bind<Manager::Popup::PopupBase>(L::Button("btnClose", panel, {100.f, 100.f}, kClosePlace), popup,
                                       &Manager::Popup::PopupBase::Close);
    popup.textTitle = L::Text("textTitle", panel, {1100.f, 80.f}, {0.f, 370.f});
    popup.textDateTime = L::Text("textDateTime", panel, {1100.f, 50.f}, {0.f, 300.f});
    popup.textContent = L::Text("textContent", panel, {1300.f, 380.f}, {0.f, 70.f});
    // With icons of 70 and a gap of 10, the width of 1300 holds 16 rewards in a row; the icons do
    // not wrap.
    platform::GameObject& content = L::Group("content", panel, {1300.f, 100.f}, {0.f, -220.f});
    popup.content = content;
    popup.mailRewards = HiddenCopy<UI::Popup::MailRewardItem>(UI::Popup::MailRewardItem::kTemplate, content);
    platform::Button* button = nullptr;
    popup.textButton = CaptionedButton("btnReward", panel, {400.f, 100.f}, {0.f, -370.f}, button);
    // The listener keeps a Ref and looks it up on each click, instead of capturing a C++ reference
    // that could outlive the popup.
    button->onClick.AddListener([ref = platform::Ref<UI::Popup::PopupMailDetail>(popup)] {
        if (UI::Popup::PopupMailDetail* detail = ref.get()) {
            platform::Task<void> routine = detail->OnClick_GetReward();
            // The claim is asynchronous and a click listener cannot await it, so the task is let
            // go and runs on by itself.
            routine.Forget();
        }
    });
}

void MailPopupTemplates::BuildEntry(platform::GameObject& root) {
    root.transform().sizeDelta({1240.f, 150.f});
    auto& entry = root.AddComponent<UI::Popup::MailItem>();
    // The background is decoration and takes no touches; the row's click goes through its button.
    L::Image("bg", root, {1240.f, 150.f}).raycastTarget(false);
    entry.textTitle = L::Text("textTitle", root, {800.f, 50.f}, {-200.f, 40.f});
    // The format of the days left, in the player's language when the entry is made.
    entry.textDateTime = L::Text("textDateTime", root, {800.f, 40.f}, {-200.f, 0.f},
                                 platform::Localization::Current().Translate("{0}일 남음"));
    // Ten reward icons of 70 plus a gap of 10 fill this width of 800 exactly; further ones would
    // run on past it towards the button.
    platform::GameObject& content = L::Group("content", root, {800.f, 70.f}, {-200.f, -40.f});
    entry.content = content;
    entry.mailRewards = HiddenCopy<UI::Popup::MailRewardItem>(UI::Popup::MailRewardItem::kTemplate, content);
    platform::Button* button = nullptr;
    entry.buttonText = CaptionedButton("buttonGet", root, {240.f, 100.f}, {480.f, 0.f}, button);
    L::Bind(*button, entry, &UI::Popup::MailItem::OnClick_Get);
    entry.buttonGet = button->gameObject();
}

void MailPopupTemplates::BuildRewardIcon(platform::GameObject& root) {
    // AddIcons reads this width back to space the icons, so changing it moves them apart or
    // together: 70 + 10 gives a step of 80.
    root.transform().sizeDelta({70.f, 70.f});
    auto& icon = root.AddComponent<UI::Popup::MailRewardItem>();
    // The size of 64 holds until SetItem puts in a sprite and switches the image to that sprite's
    // native size.
    icon.imageItem = L::Image("imageItem", root, {64.f, 64.f});
    icon.imageItem->raycastTarget(false);
    icon.textAmount = L::Text("textAmount", root, {70.f, 30.f}, {20.f, -25.f});
}
