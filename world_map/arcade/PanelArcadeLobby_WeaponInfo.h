#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

// The arcade lobby's weapon of the season: only survivors of this type may play.
class PanelArcadeLobby_WeaponInfo : public platform::Behaviour {
public:
    static constexpr std::array<std::string_view, 4> kWeaponTerms = {"PISTOL", "SHOTGUN", "RIFLE", "SNIPER"};

    platform::Ref<platform::LocalizedText> textWeapon;
    platform::Ref<platform::Image> imgWeapon;
    // By weapon type.
    std::vector<platform::Sprite> spriteWeapons;

    // From the arcade record's weaponType; a type without a picture or a term leaves that part as it was.
    void SetData();
};
