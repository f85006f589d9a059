#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// What the store's advert entries share of their look: ready (the watch button shown) or waiting (the
// wait group with its countdown shown), read from the entry's cooldown key.
class AdvertWaitView {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> wait;
    platform::Ref<platform::Text> countdown;

    // Reads the key: the seconds left (0 for ready, the key then "empty") and the view to match.
    double Refresh(std::string_view key) const;
    // Ready shows the button and hides the wait group; waiting the other way round.
    void Show(bool ready) const;
    // The watch button alone, while a check or an advert runs.
    void HideButton() const;
};
