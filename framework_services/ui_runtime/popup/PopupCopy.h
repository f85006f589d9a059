#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"

namespace OrvaneAsset {

namespace detail {
// Logs that the template made no popup and destroys the copy.
void RefusePopupCopy(platform::GameObject& copy, std::string_view templatePath);
}  // namespace detail

// The popup of a fresh copy of a popup template, the copy moved to the first place among its siblings
// (where a popup manager keeps its newest popup). A copy without one is reported and destroyed. Null then,
// and for no copy at all (whatever made it has logged the missing template).
template <class Popup>
Popup* TakePopupCopy(platform::GameObject* copy, std::string_view templatePath) {
    if (copy == nullptr) {
        return nullptr;
    }
    Popup* popup = copy->GetComponent<Popup>();
    if (popup == nullptr) {
        detail::RefusePopupCopy(*copy, templatePath);
        return nullptr;
    }
    copy->SetAsFirstSibling();
    return popup;
}

}  // namespace OrvaneAsset
