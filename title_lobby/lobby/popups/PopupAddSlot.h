#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CampMgr_Survivor_Slot.h"

// The offer to open a locked camp survivor slot for its cap price. Short of caps it just closes.
class PopupAddSlot : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textCost;
    platform::Ref<CampMgr_Survivor_Slot> slot;

    void SetData(CampMgr_Survivor_Slot& offered);
    void ClickAddSlot();
    void ClickClose();
};
