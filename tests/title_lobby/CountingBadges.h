#pragma once

#include "game_state/screens/IMgrNewItems.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace campz::test {

// The lobby's badge manager as the mail service reaches it: each side-menu recomputation counted.
class CountingBadges : public platform::Behaviour, public IMgrNewItems {
public:
    void Check_HiddenMenu() override { ++menus; }
    void Check_UpgradeBuilding() override {}
    platform::GameObject* objHidden_Setting_Save() override { return nullptr; }
    int menus = 0;
};

}  // namespace campz::test
