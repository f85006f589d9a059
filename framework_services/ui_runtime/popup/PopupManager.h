#pragma once

#include <cstdint>
#include <string_view>

#include "framework_services/ui_runtime/pattern/Singleton.h"
#include "framework_services/ui_runtime/popup/PopupBase.h"
#include "framework_services/ui_runtime/popup/PopupList.h"
#include "framework_services/ui_runtime/popup/PopupSameType.h"
#include "framework_services/ui_runtime/popup/PopupType.h"
#include "platform/events/Event.h"

namespace OrvaneAsset {

// The UI runtime's popup manager: it makes popups from the templates under Path (the template's name is
// the text form of the popup's type) as children of its own object, keeps the open ones in four lists by
// kind, shows queued popups one after another and closes popups by type, by kind or all at once.
//
// A popup leaves the list it joined when it is removed, whatever its kind, and the queue then shows its
// next popup; a popup destroyed by other means leaves its list the same way when it goes. A popup of kind
// Queue made without queueing is shown but joins no list. A kind outside the four is refused with
// std::out_of_range. Main thread only.
class PopupManager : public Singleton<PopupManager> {
public:
    static constexpr std::string_view kTypeName = "OrvaneAsset.PopupManager";
    static constexpr std::string_view Path = "_UI/Popup/";

    PopupList popupSystem;
    PopupList popupUI;
    PopupList popupIgnore;
    PopupList popupQueue;

    // The number of popups in the four lists, after every change.
    platform::Event<std::int32_t>& OnPopupCountChanged() { return onPopupCountChanged_; }

    bool IsNotOpenPopup() const;
    bool IsNotOpenUiPopup() const { return popupUI.Empty(); }

    // Makes a popup from its template and files it: shown or not, queued or in the list of its kind. Null
    // (and nothing filed) when the template is missing or carries no PopupBase.
    PopupBase* Create(OrvaneAsset::PopupType popupType, bool isShow, bool isQueue);
    // Closes an open popup of the type first, then makes a shown one.
    PopupBase* CreateOnlyLastPopup(OrvaneAsset::PopupType popupType);

    // The first popup of the type in popupUI, then in popupSystem, then in popupIgnore.
    void CloseByPopupType(OrvaneAsset::PopupType popupType);
    void CloseAll();
    void CloseAllByType(OrvaneAsset::PopupSameType popupSameType);
    // Closes the last popup of popupSystem, else of popupUI; false when both are empty.
    bool CloseLastPopup();
    // Closes every popup of popupUI, then of popupSystem, whose isMoveToClose is set.
    void CheckClosePopup();

    // The first popup of the type in popupUI, else popupSystem, else popupIgnore; null when none.
    PopupBase* IsActivePopup(const OrvaneAsset::PopupType& popupType) const;
    // The last popup of the type in popupSystem, else the last in popupUI; null when none.
    PopupBase* GetActivePopup(const OrvaneAsset::PopupType& popupType) const;
    // As IsActivePopup.
    PopupBase* CurrentPopupByType(const OrvaneAsset::PopupType& popupType) const;

    // Takes a popup out of the list it joined; a popup's close ends with it.
    void RemovePopup(PopupBase& popupBase);

    void Init() {}

private:
    friend class PopupBase;

    PopupBase* GetPopup(const OrvaneAsset::PopupType& popupType);
    void CreatePopup(PopupBase& popup, bool isShow, bool isQueue);
    void RemoveList(OrvaneAsset::PopupSameType popupSameType, PopupBase& popup);
    void NotifyPopupCountChanged();
    bool CheckAlreadyCreated(const OrvaneAsset::PopupType& popupType) const;

    // The list of a kind; throws std::out_of_range naming the parameter for a kind outside the four.
    PopupList& ListOf(OrvaneAsset::PopupSameType popupSameType, const char* parameter);
    struct Withdrawal {
        bool removed = false;    // it was in a list
        bool leftQueue = false;  // that list was popupQueue
    };
    // Takes the popup out of whichever list holds it.
    Withdrawal Withdraw(const PopupBase& popup);
    // Shows the first popup of popupQueue (Show does nothing for one already shown).
    void ShowNextQueued();
    // A popup is being destroyed.
    void Forget(PopupBase& popup);

    platform::Event<std::int32_t> onPopupCountChanged_;
};

}  // namespace OrvaneAsset
