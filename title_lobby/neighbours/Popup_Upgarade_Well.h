#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"

// A building's upgrade popup of the lobby map. The camp builds it; the lobby's survival panel places it
// from the template under kTemplate.
class Popup_Upgarade_Well : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/Popup_Upgarade_Well";

    // Refreshes the popup.
    virtual void SetData() = 0;
};
