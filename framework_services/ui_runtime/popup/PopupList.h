#pragma once

#include <cstddef>
#include <vector>

#include "framework_services/ui_runtime/popup/PopupType.h"
#include "platform/scene/Ref.h"

namespace OrvaneAsset {

class PopupBase;

// One of the popup manager's lists: popups in the order they joined, held weakly, so a popup that has
// been destroyed (by a close or by any other means) counts as gone in every count and look-up.
class PopupList {
public:
    void Add(PopupBase& popup);
    // True when the popup was in the list.
    bool Remove(const PopupBase& popup);
    bool Contains(const PopupBase& popup) const;

    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }
    // Null when the list holds no live popup.
    PopupBase* First() const;
    PopupBase* Last() const;
    PopupBase* FirstOf(const PopupType& popupType) const;
    PopupBase* LastOf(const PopupType& popupType) const;

    // The live popups as they stand now, for a pass that may close some of them.
    std::vector<platform::Ref<PopupBase>> Snapshot() const;

private:
    void DropDead();

    std::vector<platform::Ref<PopupBase>> entries_;
};

}  // namespace OrvaneAsset
