#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class DispatchItemInfo;

namespace camp {

class PanelDispatch_Item_Search;

// The confirmation of finishing a running mission early: it shows the bullet price of the moment it
// opened and, confirmed, takes it and finishes the mission, but only while the mission still runs with
// time left; a mission that ended meanwhile (or a view that shows another mission by then) is left alone
// and nothing is paid.
class Popup_Dispatch_Finish final : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textPriceFinish;
    platform::Ref<PanelDispatch_Item_Search> item;
    int32_t priceFinish = 0;

    void SetData(PanelDispatch_Item_Search& view);
    void ClickFinish();
    void ClickClose();

private:
    // The mission the popup was opened for.
    std::weak_ptr<DispatchItemInfo> mission_;
};

}  // namespace camp
