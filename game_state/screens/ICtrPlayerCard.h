#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

class PlayerInfo;

// The survivor card as the layers below the camp and the sibling screens draw it (the battle's
// survivor-found panel, say): a copy of the template registered under kTemplate, whose root carries the
// card. The camp registers the real card there; without the camp the stand-in of SurvivorWidgetStandIns
// draws nothing.
class ICtrPlayerCard {
public:
    static constexpr std::string_view kTemplate = "Survivor/CtrPlayerCard";

    virtual ~ICtrPlayerCard() = default;

    // Shows an owned survivor or a recruit. An empty entry (playerID -1) leaves the card as it was; a
    // tier below 1 is shown as 1 and written into the record as 1.
    virtual void SetPlayerData(PlayerInfo& info) = 0;

    // The card on the root of a copy of the template, or null.
    static ICtrPlayerCard* Of(const platform::GameObject& copy) {
        return copy.GetComponent<ICtrPlayerCard>();
    }
    // A new copy of the template under the parent and its card; null when no such template is registered.
    // Use it at once: keep a Ref to the copy's object across frames, never this pointer.
    static ICtrPlayerCard* Instantiate(platform::GameObject& parent) {
        platform::GameObject* copy = platform::Object::Instantiate(kTemplate, &parent);
        return copy != nullptr ? Of(*copy) : nullptr;
    }
};
