#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// The group's level-up, shown by the lobby after the night that raised it: the bonuses before and after,
// the nights to the next level and the bullets it pays. It pays when it first runs.
class PanelLevelUpGroup : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Panel_levelup_group";
    static constexpr std::string_view kDayParameter = "day";
    static constexpr int32_t kExpBonusStep = 100;
    static constexpr int32_t kHighestExpBonus = 100000;

    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::LocalizedText> textNextDay;
    platform::Ref<platform::Text> textWood_Old;
    platform::Ref<platform::Text> textWood_New;
    platform::Ref<platform::Text> textParts_Old;
    platform::Ref<platform::Text> textParts_New;
    platform::Ref<platform::Text> textCountBullet;
    int32_t addBullet = 30;

    void InitData();

protected:
    void Start() override;
};
