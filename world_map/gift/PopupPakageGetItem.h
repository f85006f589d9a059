#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"

// One row of the items-received popup: the item kind it stands for (layout data) and its count, written
// into the text of the row's second child.
class PopupPakageGetItem : public platform::Behaviour {
public:
    int32_t itemId = 0;

    void ItemSetting(int32_t count);
};
