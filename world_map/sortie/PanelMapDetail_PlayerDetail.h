#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerInfo;

// A survivor's summary: name in the grade's colour, background, weapon and rank by tier, a star per
// grade step and the survivor's figure (a copy of the figure template, which the camp's figure
// replaces). It first shows the current survivor.
class PanelMapDetail_PlayerDetail : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textPlayerName;
    // The object's own image unless the layout sets another.
    platform::Ref<platform::Image> imgBG;
    // By tier.
    std::vector<platform::Sprite> spriteBGs;
    platform::Ref<platform::Image> imgWeapon;
    // By weapon type.
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imageRank;
    // By tier.
    std::vector<platform::Sprite> spriteRanks;
    std::vector<platform::Ref<platform::GameObject>> starFills;
    // The copy of the figure's template.
    platform::Ref<platform::GameObject> ctrPlayerUI;

    void SetPlayData(const PlayerInfo& info);
    // A survivor id that is no character row changes nothing.
    void SetPlayData(int32_t id, int32_t grade, int32_t tier);
    void SetWeapon(int32_t weaponType, int32_t tier);

protected:
    void Awake() override;
    void Start() override;
};
