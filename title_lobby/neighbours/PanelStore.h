#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The store. Tabs: 0 special store, 2 item store, 3 bullet store.
class PanelStore : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "WorldMap/PanelStore";

    // Shows the store on the tab; tab 0 while the special menu is locked opens tab 3.
    virtual void OpenStore(int32_t index) = 0;
};
