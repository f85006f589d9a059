#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

// The map detail's best-weapon box: the weapon type's name and picture, and the damage multiplier the
// battle grants a survivor of that type.
class PanelMapDetail_WeaponInfo : public platform::Behaviour {
public:
    static constexpr std::array<std::string_view, 4> kWeaponTerms = {"PISTOL", "SHOTGUN", "RIFLE", "SNIPER"};
    static constexpr std::string_view kMultiParam = "multi";

    // Optional.
    platform::Ref<platform::LocalizedText> textWeapon;
    // The holder of the weapon text's parameters.
    platform::Ref<platform::LocalizedText> mgrLocalParam;
    platform::Ref<platform::Image> imgWeapon;
    // By weapon type.
    std::vector<platform::Sprite> spriteWeapons;

    // A type outside 0-3 leaves the name and the picture as they were; the multiplier is always set.
    void SetWeapon(int32_t type);
};
