#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/pattern/Singleton.h"
#include "platform/events/Event.h"
#include "platform/events/Observable.h"
#include "platform/events/ObservableList.h"
#include "platform/scene/Ref.h"
#include "title_lobby/ui/PopupBase.h"
#include "title_lobby/ui/PopupSameType.h"
#include "title_lobby/ui/PopupType.h"

namespace Manager::Popup {

// One of the manager's lists: popups in the order they were filed, held weakly.
using PopupList = platform::ObservableList<platform::Ref<PopupBase>>;

// The game's popup stack: it makes popups from the templates under Path (the template is named after the
// popup's type) through the resource pool, as children of its own object, keeps them in four observable
// lists and closes them by type, by list or all at once.
//
// The manager sets itself up when it is made: from then on the first popup of the Queue list is shown
// whenever one leaves that list, and ObservableList carries the lists' counts. A popup leaves the list it
// was filed in, whatever its kind (a queued one leaves the Queue list), at the end of its close or when
// it is destroyed by other means. A list kind outside the four is refused with std::out_of_range. Main
// thread only.
class PopupManager : public OrvaneLib::Pattern::Singleton<PopupManager> {
public:
    static constexpr std::string_view kTypeName = "Manager.Popup.PopupManager";
    static constexpr std::string_view Path = "_UI/Popup/";

    PopupList popupSystem;
    PopupList popupUI;
    PopupList popupIgnore;
    PopupList popupQueue;
    // The count changes of the System, UI, Ignore and Queue lists, once Init has run.
    std::vector<platform::Observable<std::int32_t>> _observableList;

    // Makes a popup from its template and files it, shown or not, queued or in the list of its kind.
    // Null (nothing made) when the template is missing or makes no popup.
    PopupBase* Create(Manager::Popup::PopupType popupType, bool isShow, bool isQueue);
    // Closes a popup of the type first (as CloseByPopupType does), then makes one shown and not queued.
    PopupBase* CreateOnlyLastPopup(Manager::Popup::PopupType popupType);
    // A popup of the type from its template, neither filed nor shown; null as for Create.
    PopupBase* GetPopup(Manager::Popup::PopupType popupType);
    // Shows and files a popup made by GetPopup.
    PopupBase& CreatePopup(PopupBase& popup, bool isShow, bool isQueue);

    // The first popup of the type in the UI list, else the System list, else the Ignore list; null when
    // none.
    PopupBase* IsActivePopup(Manager::Popup::PopupType popupType) const;
    // The last popup of the type in the System list, else the last in the UI list; null when none.
    PopupBase* GetActivePopup(Manager::Popup::PopupType popupType) const;
    // As IsActivePopup.
    PopupBase* CurrentPopupByType(Manager::Popup::PopupType popupType) const;
    // A popup of the type is in the UI list.
    bool CheckAlreadyCreated(Manager::Popup::PopupType popupType) const;

    // Looks at the first popup of each list only: the first of the UI list, then of the System list, then
    // of the Ignore list closes when it has the type.
    void CloseByPopupType(Manager::Popup::PopupType popupType);
    // Closes every popup of the UI list, then of the System list, whose isMoveToClose is set.
    void CheckClosePopup();
    // The UI, Ignore, System and Queue lists, each from its last popup to its first.
    void CloseAll();
    // UI, System and Queue: every popup of that list, last first. Ignore closes nothing.
    void CloseAllByType(Manager::Popup::PopupSameType popupSameType);
    // Takes the popup out of the Queue, System or UI list named (a popup of the Ignore list stays until
    // its close), then closes it.
    void RemoveList(Manager::Popup::PopupSameType popupSameType, PopupBase& popup);
    // Takes the popup out of the list it was filed in.
    void RemovePopup(PopupBase& popupBase);
    // Closes the last popup of the System list, else of the UI list; false when both are empty.
    bool CloseLastPopup();

    bool IsNotOpenPopup() const;
    bool IsNotOpenUiPopup() const { return popupUI.Empty(); }
    // The merged count changes of the streams in _observableList.
    platform::Observable<std::int32_t> ObservableList() const;

    // Sets up the queue's advance and the count streams; the manager runs it when it is made, and later
    // calls do nothing.
    void Init();

protected:
    void Awake() override { Init(); }

private:
    friend class PopupBase;

    // The list of a kind; throws std::out_of_range naming the parameter for a kind outside the four.
    PopupList& ListOf(Manager::Popup::PopupSameType popupSameType, const char* parameter);
    // Takes the popup out of whichever list holds it.
    void Withdraw(PopupBase& popup);
    // A popup is being destroyed.
    void Forget(PopupBase& popup) { Withdraw(popup); }

    bool initialised_ = false;
    platform::Subscription queueAdvance_;
};

}  // namespace Manager::Popup
