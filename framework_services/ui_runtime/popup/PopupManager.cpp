/*
 * Creates popups from templates, files them in four lists and takes them out again when they close
 * or are destroyed. Create copies the template, stamps the popup with its type and manager, and
 * lets CreatePopup show and file it. Popups leave through RemovePopup at the end of a close,
 * through RemoveList in a bulk close, or through Forget on destruction. When one leaves the queue,
 * ShowNextQueued shows the popup now at its front. Creations and removals end by reporting the new
 * total to listeners.
 */
#include "framework_services/ui_runtime/popup/PopupManager.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework_services/ui_runtime/popup/PopupCopy.h"
#include "framework_services/ui_runtime/popup/PopupSteps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace OrvaneAsset {

bool PopupManager::IsNotOpenPopup() const {
    return popupSystem.Empty() && popupUI.Empty() && popupIgnore.Empty() && popupQueue.Empty();
}

PopupBase* PopupManager::Create(OrvaneAsset::PopupType popupType, bool isShow, bool isQueue) {
    PopupBase* popup = GetPopup(popupType);
    if (popup == nullptr) {
        return nullptr;
    }
    // The type is moved only after GetPopup has built the path from it, and set before filing
    // because look-ups by type compare this field.
    popup->PopupType = std::move(popupType);
    popup->manager_ = this;
    CreatePopup(*popup, isShow, isQueue);
    NotifyPopupCountChanged();
    return popup;
}

PopupBase* PopupManager::CreateOnlyLastPopup(OrvaneAsset::PopupType popupType) {
    if (const PopupBase* open = IsActivePopup(popupType)) {
        CloseByPopupType(open->PopupType);
    }
    return Create(std::move(popupType), true, false);
}

// Closes at most one popup per list, so up to three in one call. The type is taken by value, so it
// stays valid even when it came from a popup that closes here.
void PopupManager::CloseByPopupType(OrvaneAsset::PopupType popupType) {
    for (PopupList* list : {&popupUI, &popupSystem, &popupIgnore}) {
        if (PopupBase* popup = list->FirstOf(popupType)) {
            popup->Close();
        }
    }
}

void PopupManager::CloseAll() {
    for (const OrvaneAsset::PopupSameType kind :
         {OrvaneAsset::PopupSameType::UI, OrvaneAsset::PopupSameType::Ignore,
          OrvaneAsset::PopupSameType::System, OrvaneAsset::PopupSameType::Queue}) {
        CloseAllByType(kind);
    }
}

void PopupManager::CloseAllByType(OrvaneAsset::PopupSameType popupSameType) {
    const std::vector<platform::Ref<PopupBase>> popups = ListOf(popupSameType, "popupSameType").Snapshot();
    // Goes from newest to oldest, which keeps waiting popups from flashing up: with A, B and C
    // queued, removing C and then B leaves A at the front, and A's removal leaves nothing to show.
    // In the other order, removing A would show B.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (PopupBase* popup = it->get()) {
            RemoveList(popupSameType, *popup);
        }
    }
}

bool PopupManager::CloseLastPopup() {
    // Popups in popupIgnore and popupQueue are not considered here.
    for (const PopupList* list : {&popupSystem, &popupUI}) {
        if (PopupBase* popup = list->Last()) {
            popup->Close();
            return true;
        }
    }
    return false;
}

void PopupManager::CheckClosePopup() {
    CloseMovingPopups(popupUI, popupSystem);
}

PopupBase* PopupManager::IsActivePopup(const OrvaneAsset::PopupType& popupType) const {
    for (const PopupList* list : {&popupUI, &popupSystem, &popupIgnore}) {
        if (PopupBase* popup = list->FirstOf(popupType)) {
            return popup;
        }
    }
    return nullptr;
}

PopupBase* PopupManager::GetActivePopup(const OrvaneAsset::PopupType& popupType) const {
    if (PopupBase* system = popupSystem.LastOf(popupType)) {
        return system;
    }
    return popupUI.LastOf(popupType);
}

PopupBase* PopupManager::CurrentPopupByType(const OrvaneAsset::PopupType& popupType) const {
    return IsActivePopup(popupType);
}

void PopupManager::RemovePopup(PopupBase& popupBase) {
    const Withdrawal withdrawal = Withdraw(popupBase);
    if (withdrawal.leftQueue || popupBase.PopupSameType == OrvaneAsset::PopupSameType::Queue) {
        ShowNextQueued();
    }
    NotifyPopupCountChanged();
    // A kind outside the four is refused only now: the popup has left its list all the same, so it
    // cannot stall the queue.
    static_cast<void>(ListOf(popupBase.PopupSameType, "PopupSameType"));
}

PopupBase* PopupManager::GetPopup(const OrvaneAsset::PopupType& popupType) {
    const std::string path = std::string(Path) + popupType.ToString();
    return TakePopupCopy<PopupBase>(platform::Object::Instantiate(path, &gameObject()), path);
}

void PopupManager::CreatePopup(PopupBase& popup, bool isShow, bool isQueue) {
    // Queueing overrides the kind: the popup joins popupQueue whatever its PopupSameType. It must
    // be added after the empty test, or it would count itself and never be shown here. A popup
    // joining a queue that is not empty waits for ShowNextQueued.
    if (isQueue) {
        if (isShow && popupQueue.Empty()) {
            popup.Show();
        }
        popupQueue.Add(popup);
        return;
    }
    if (isShow) {
        popup.Show();
    }
    if (popup.PopupSameType != OrvaneAsset::PopupSameType::Queue) {
        ListOf(popup.PopupSameType, "PopupSameType").Add(popup);
    }
}

void PopupManager::RemoveList(OrvaneAsset::PopupSameType popupSameType, PopupBase& popup) {
    // Taken out before Close, so the count reported below leaves this popup out even if its close
    // animation is still running.
    ListOf(popupSameType, "popupSameType").Remove(popup);
    if (popupSameType == OrvaneAsset::PopupSameType::Queue) {
        ShowNextQueued();
    }
    popup.Close();
    NotifyPopupCountChanged();
}

void PopupManager::NotifyPopupCountChanged() {
    const std::size_t total =
        popupSystem.Count() + popupUI.Count() + popupIgnore.Count() + popupQueue.Count();
    onPopupCountChanged_.Invoke(static_cast<std::int32_t>(total));
}

bool PopupManager::CheckAlreadyCreated(const OrvaneAsset::PopupType& popupType) const {
    return popupUI.FirstOf(popupType) != nullptr;
}

PopupList& PopupManager::ListOf(OrvaneAsset::PopupSameType popupSameType, const char* parameter) {
    switch (popupSameType) {
        case OrvaneAsset::PopupSameType::UI:
            return popupUI;
        case OrvaneAsset::PopupSameType::System:
            return popupSystem;
        case OrvaneAsset::PopupSameType::Ignore:
            return popupIgnore;
        case OrvaneAsset::PopupSameType::Queue:
            return popupQueue;
    }
    throw std::out_of_range(std::string(parameter) + " is not a popup kind: " +
                            std::to_string(static_cast<std::int32_t>(popupSameType)));
}

// Tries all four lists, because the kind does not tell where a popup is: a UI popup made with
// isQueue sits in popupQueue.
PopupManager::Withdrawal PopupManager::Withdraw(const PopupBase& popup) {
    Withdrawal withdrawal;
    for (PopupList* list : {&popupUI, &popupSystem, &popupIgnore}) {
        // Remove stands on the left of the || so that it runs for each list; the other way round,
        // an earlier success would skip it.
        withdrawal.removed = list->Remove(popup) || withdrawal.removed;
    }
    if (popupQueue.Remove(popup)) {
        withdrawal.removed = true;
        withdrawal.leftQueue = true;
    }
    return withdrawal;
}

void PopupManager::ShowNextQueued() {
    if (PopupBase* first = popupQueue.First()) {
        first->Show();
    }
}

void PopupManager::Forget(PopupBase& popup) {
    const Withdrawal withdrawal = Withdraw(popup);
    if (withdrawal.leftQueue) {
        ShowNextQueued();
    }
    // A popup that RemovePopup has already taken out is found in no list here, so its destruction
    // does not report the count a second time.
    if (withdrawal.removed) {
        NotifyPopupCountChanged();
    }
}

}  // namespace OrvaneAsset
