#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

// The survivor figure as the lobby, the world map and the layers below the camp draw it: a copy of the
// template registered under kTemplate, whose root carries the figure. The camp registers the real figure
// there; without the camp the stand-in of SurvivorWidgetStandIns draws nothing.
class ICtrPlayerUI {
public:
    static constexpr std::string_view kTemplate = "Survivor/CtrPlayerUI";

    virtual ~ICtrPlayerUI() = default;

    // Shows the figure of the survivor with this character id.
    virtual void SetPlaySkin(int32_t id) = 0;
    // Shows the figure of a survivor drawn at random (a ranking row without a survivor).
    virtual void SetPlaySkin_Random() = 0;

    // The figure on the root of a copy of the template, or null.
    static ICtrPlayerUI* Of(const platform::GameObject& copy) { return copy.GetComponent<ICtrPlayerUI>(); }
    // A new copy of the template under the parent and its figure; null when no such template is
    // registered. Use it at once: keep a Ref to the copy's object across frames, never this pointer.
    static ICtrPlayerUI* Instantiate(platform::GameObject& parent) {
        platform::GameObject* copy = platform::Object::Instantiate(kTemplate, &parent);
        return copy != nullptr ? Of(*copy) : nullptr;
    }
};
