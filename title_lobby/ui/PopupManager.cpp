/*
 * Makes popups, files them in one of four lists and closes them through those lists. Create chains
 * GetPopup, which instantiates the template, and CreatePopup, which shows and files the result.
 * The lists hold weak references, so searches go through FirstLive, which skips dead entries. A
 * closing popup comes back through RemovePopup or Forget, and both use Withdraw to take it off its
 * list. A removal from the queue in turn shows the popup now at its front.
 */
#include "title_lobby/ui/PopupManager.h"

#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework_services/ui_runtime/popup/PopupCopy.h"
#include "framework_services/ui_runtime/popup/PopupSteps.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/scene/GameObject.h"

namespace Manager::Popup {

namespace {

// The first live popup from begin on that has the type (any type without one).
template <class It>
PopupBase* FirstLive(It begin, It end, const std::optional<PopupType>& popupType = std::nullopt) {
    for (It it = begin; it != end; ++it) {
        PopupBase* popup = it->get();
        if (popup != nullptr && (!popupType || popup->PopupType == *popupType)) {
            return popup;
        }
    }
    return nullptr;
}

PopupBase* FirstOf(const PopupList& list, PopupType popupType) {
    return FirstLive(list.begin(), list.end(), popupType);
}

PopupBase* LastOf(const PopupList& list, PopupType popupType) {
    // Walking the list backwards makes the first match the most recently filed one.
    return FirstLive(std::make_reverse_iterator(list.end()), std::make_reverse_iterator(list.begin()),
                     popupType);
}

PopupBase* Last(const PopupList& list) {
    return FirstLive(std::make_reverse_iterator(list.end()), std::make_reverse_iterator(list.begin()));
}

}  // namespace

PopupBase* PopupManager::Create(Manager::Popup::PopupType popupType, bool isShow, bool isQueue) {
    PopupBase* popup = GetPopup(popupType);
    if (popup == nullptr) {
        return nullptr;
    }
    // Set before CreatePopup, so the type is already right when the popup is shown and when the
    // list's observers hear of it.
    popup->PopupType = popupType;
    return &CreatePopup(*popup, isShow, isQueue);
}

PopupBase* PopupManager::CreateOnlyLastPopup(Manager::Popup::PopupType popupType) {
    if (IsActivePopup(popupType) != nullptr) {
        CloseByPopupType(popupType);
    }
    return Create(popupType, true, false);
}

PopupBase* PopupManager::GetPopup(Manager::Popup::PopupType popupType) {
    // PopupMail, for example, gives "_UI/Popup/PopupMail".
    const std::string path = std::string(Path) + PopupTypeName(popupType);
    return OrvaneAsset::TakePopupCopy<PopupBase>(ResourcePool::Instantiate(path, gameObject()), path);
}

PopupBase& PopupManager::CreatePopup(PopupBase& popup, bool isShow, bool isQueue) {
    if (isQueue) {
        // Emptiness has to be tested before the Add below, after which the queue is never empty. A
        // popup that finds others ahead of it is filed unshown and waits for queueAdvance_.
        if (isShow && popupQueue.Empty()) {
            popup.Show();
        }
        popupQueue.Add(popup);
        return popup;
    }
    if (isShow) {
        popup.Show();
    }
    // A popup of kind Queue made with isQueue false is filed nowhere: it can be shown, but the
    // searches and the bulk closes do not find it.
    if (popup.PopupSameType != Manager::Popup::PopupSameType::Queue) {
        ListOf(popup.PopupSameType, "PopupSameType").Add(popup);
    }
    return popup;
}

PopupBase* PopupManager::IsActivePopup(Manager::Popup::PopupType popupType) const {
    // The queue is not searched, so a queued popup does not count as active even while it is on
    // the screen.
    for (const PopupList* list : {&popupUI, &popupSystem, &popupIgnore}) {
        if (PopupBase* popup = FirstOf(*list, popupType)) {
            return popup;
        }
    }
    return nullptr;
}

PopupBase* PopupManager::GetActivePopup(Manager::Popup::PopupType popupType) const {
    if (PopupBase* system = LastOf(popupSystem, popupType)) {
        return system;
    }
    return LastOf(popupUI, popupType);
}

PopupBase* PopupManager::CurrentPopupByType(Manager::Popup::PopupType popupType) const {
    return IsActivePopup(popupType);
}

bool PopupManager::CheckAlreadyCreated(Manager::Popup::PopupType popupType) const {
    return FirstOf(popupUI, popupType) != nullptr;
}

void PopupManager::CloseByPopupType(Manager::Popup::PopupType popupType) {
    for (const PopupList* list : {&popupUI, &popupSystem, &popupIgnore}) {
        // If the UI list holds a PopupMail and then a PopupDetail, asking for PopupDetail closes
        // nothing in that list.
        PopupBase* first = FirstLive(list->begin(), list->end());
        if (first != nullptr && first->PopupType == popupType) {
            first->Close();
        }
    }
}

void PopupManager::CheckClosePopup() {
    OrvaneAsset::CloseMovingPopups(popupUI, popupSystem);
}

void PopupManager::CloseAll() {
    for (const Manager::Popup::PopupSameType kind :
         {Manager::Popup::PopupSameType::UI, Manager::Popup::PopupSameType::Ignore,
          Manager::Popup::PopupSameType::System, Manager::Popup::PopupSameType::Queue}) {
        // Closing changes the live list, so the loop walks a copy. The entries are weak, and one
        // destroyed by an earlier close is skipped.
        const std::vector<platform::Ref<PopupBase>> popups = ListOf(kind, "popupSameType").Snapshot();
        // The order matters for the queue, where each removal shows the front popup. With A shown
        // and B and C waiting, removing C and then B calls Show on A, which returns at once, and
        // removing A leaves nothing to show. From the front, removing A would open B just before
        // it is closed.
        for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
            if (PopupBase* popup = it->get()) {
                RemoveList(kind, *popup);
            }
        }
    }
}

void PopupManager::CloseAllByType(Manager::Popup::PopupSameType popupSameType) {
    PopupList& list = ListOf(popupSameType, "popupSameType");
    if (popupSameType == Manager::Popup::PopupSameType::Ignore) {
        return;
    }
    const std::vector<platform::Ref<PopupBase>> popups = list.Snapshot();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (PopupBase* popup = it->get()) {
            RemoveList(popupSameType, *popup);
        }
    }
}

void PopupManager::RemoveList(Manager::Popup::PopupSameType popupSameType, PopupBase& popup) {
    PopupList& list = ListOf(popupSameType, "popupSameType");
    if (popupSameType != Manager::Popup::PopupSameType::Ignore) {
        // Leaving the list before the close means lookups no longer find the popup while it slides
        // out. The later Withdraw then finds nothing and does no harm.
        list.Remove(popup);
    }
    popup.Close();
}

void PopupManager::RemovePopup(PopupBase& popupBase) {
    Withdraw(popupBase);
    // A kind outside the four is refused only now: the popup has left its list all the same, so it cannot
    // stall the queue.
    static_cast<void>(ListOf(popupBase.PopupSameType, "PopupSameType"));
}

bool PopupManager::CloseLastPopup() {
    for (const PopupList* list : {&popupSystem, &popupUI}) {
        if (PopupBase* popup = Last(*list)) {
            popup->Close();
            return true;
        }
    }
    return false;
}

bool PopupManager::IsNotOpenPopup() const {
    return popupSystem.Empty() && popupUI.Empty() && popupIgnore.Empty() && popupQueue.Empty();
}

platform::Observable<std::int32_t> PopupManager::ObservableList() const {
    return platform::Observable<std::int32_t>::Merge(_observableList);
}

void PopupManager::Init() {
    // A second run would add the four count streams again, so subscribers to the merged stream
    // would get every change twice.
    if (initialised_) {
        return;
    }
    initialised_ = true;
    // Any removal triggers this, not only that of the front popup. If one leaves from behind a
    // shown popup, Show on the front one does nothing because IsShow is set.
    queueAdvance_ = popupQueue.ObserveRemove().Subscribe(
        [this](const platform::CollectionChange<platform::Ref<PopupBase>>&) {
            if (PopupBase* first = FirstLive(popupQueue.begin(), popupQueue.end())) {
                first->Show();
            }
        });
    for (const PopupList* list : {&popupSystem, &popupUI, &popupIgnore, &popupQueue}) {
        // The merged stream carries bare counts: a subscriber cannot tell which list a number
        // belongs to.
        _observableList.push_back(list->ObserveCountChanged());
    }
}

PopupList& PopupManager::ListOf(Manager::Popup::PopupSameType popupSameType, const char* parameter) {
    switch (popupSameType) {
        case Manager::Popup::PopupSameType::UI:
            return popupUI;
        case Manager::Popup::PopupSameType::System:
            return popupSystem;
        case Manager::Popup::PopupSameType::Ignore:
            return popupIgnore;
        case Manager::Popup::PopupSameType::Queue:
            return popupQueue;
    }
    // Reached by a number cast to the enum, such as 4; the message gives the parameter's name and
    // that number.
    throw std::out_of_range(std::string(parameter) + " is not a popup list: " +
                            std::to_string(static_cast<std::int32_t>(popupSameType)));
}

void PopupManager::Withdraw(PopupBase& popup) {
    const platform::Ref<PopupBase> handle(popup);
    // PopupSameType cannot be used to pick the list, since a queued popup of kind UI sits in
    // popupQueue. The search stops at the first hit because a popup is filed once.
    for (PopupList* list : {&popupUI, &popupSystem, &popupIgnore, &popupQueue}) {
        if (list->Remove(handle)) {
            return;
        }
    }
}

}  // namespace Manager::Popup
