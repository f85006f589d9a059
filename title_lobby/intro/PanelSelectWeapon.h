#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

class PanelFindPlayer;
class PanelSelectWeapon_Item;

// The weapon choice on a snapping list: the list selects the weapon nearest its centre, the select
// button picks it (the first survivor joins the group, once) and the survivor card's OK opens the lobby.
class PanelSelectWeapon : public platform::Behaviour {
public:
    static constexpr std::string_view kLobbyScene = "Lobby Main";

    int32_t indexWeapon = 0;
    std::vector<platform::Ref<PanelSelectWeapon_Item>> listItem;
    platform::Ref<platform::Button> buttonSelect;
    // The survivor card panel: the battle's survivor-found panel with its rescue draw off.
    platform::Ref<PanelFindPlayer> panelFindPlayer;

    void SelectItem(int32_t index);
    void ClickSelect();
    void ClickPlayerOK();

protected:
    void Start() override;

private:
    bool picked_ = false;
};
