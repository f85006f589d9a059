#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "camp/rules/BuildingRules.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace camp {

class CampManageCamp;
class PanelBaseCamp;

// One building's row of the camp tab (and of the base-camp panel): its level, gauge and next price, and
// the direct upgrade, which pays and raises the level at once. The row keeps no state: each refresh reads
// World afresh. The tanks' and the wall's rows also say how long the stock lasts or whether the wall
// holds; the tanks' rows switch their background when it runs short.
class PanelBaseCamp_Row : public platform::Behaviour {
public:
    static constexpr std::string_view kCoveredTerm = "양호";
    static constexpr std::string_view kDangerTerm = "위험";
    static constexpr std::string_view kWaterDaysTerm = "일 후 식수 고갈";
    static constexpr std::string_view kFoodDaysTerm = "일 후 식량 고갈";
    static constexpr std::string_view kDaysParameter = "leftday";

    // The camp view whose six rows refresh after an upgrade, or the base-camp panel the row sits in.
    platform::Ref<CampManageCamp> panelBaseCamp;
    platform::Ref<PanelBaseCamp> basePanel;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textGauge;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<platform::Text> textPrice_Disable;
    platform::Ref<platform::GameObject> objDisableButton;
    // Tanks and wall: the days left or the wall's state (the tanks' carries a LocalizedText), and the mark.
    platform::Ref<platform::Text> textLeftDay;
    platform::Ref<platform::GameObject> objWarning;
    // Tanks: entry 0 the normal background, entry 1 the warning one.
    platform::Ref<platform::Image> imgBGState;
    std::vector<platform::Sprite> spriteBGState;

    Building building() const { return building_; }
    int32_t GetPrice() const { return BuildingRules::Price(building_); }
    void SetData();
    // Pays and raises the building at once; nothing at the top, short of material or while its
    // construction runs.
    void ClickUpgrade();
    // The help popup of the tanks and the wall, under the camp view; the other rows have none.
    void ClickInfo();

protected:
    explicit PanelBaseCamp_Row(Building building) : building_(building) {}

private:
    void WriteDaysLeft();
    void WriteWallState();
    void WriteState(bool warning, platform::Color color);
    platform::GameObject& HelpParent();

    const Building building_;
};

}  // namespace camp
