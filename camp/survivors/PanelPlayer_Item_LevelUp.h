#pragma once

#include <cstdint>
#include <memory>

#include "camp/survivors/IPanelPlayer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

// The level-up block of one row of the survivor list: upkeep, damage, both levels with their prices and
// bars, and the two level-up buttons. The row sets indexPlayer and calls SetPlayerInfo; each fill ends by
// refreshing the list panel's counters. It has no bonus step, and it prices the survivor level by the
// list's own rule.
class PanelPlayer_Item_LevelUp final : public platform::Behaviour {
public:
    static constexpr int32_t kUnfilledCap = 900;

    platform::Ref<IPanelPlayer> panelPlayer;
    int32_t indexPlayer = 0;
    platform::Ref<platform::LocalizedText> textFood;
    platform::Ref<platform::LocalizedText> textWater;
    platform::Ref<platform::LocalizedText> textPlayerLevel;
    platform::Ref<platform::LocalizedText> textWeaponLevel;
    platform::Ref<platform::Text> textDamage_Info;
    platform::Ref<platform::Text> textPlayerLevel_Need;
    platform::Ref<platform::Text> textWeaponLevel_Need;
    platform::Ref<platform::Slider> sliderPlayerLevel;
    platform::Ref<platform::Slider> sliderWeaponLevel;

    int32_t maxPlayerLevel = kUnfilledCap;
    std::shared_ptr<PlayerInfo> playerInfo;
    int32_t needExpPlayerLevelup = 0;
    int32_t needExpWeaponLevelup = 0;

    // Fills from survivor indexPlayer of World.listPlayer; nothing for an index no survivor holds.
    void SetPlayerInfo();
    void ClickPlayerLevelUp();
    void ClickWeaponLevelUp();

private:
    // The survivor filled while it is still owned where the block found it; else null.
    PlayerInfo* Shown() const;
};

}  // namespace camp
