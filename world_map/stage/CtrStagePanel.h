#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class CtrStageRewardItem;
class DropdownMenu;
class ListItem_Stage;
class MapItemInfo;

// The stage list of one map: the ten stages of the chosen difficulty, its three chests and star total,
// and the difficulty drop-down. Shown, it joins the lobby's back-key list.
class CtrStagePanel : public platform::Behaviour {
public:
    static constexpr int32_t totalCount_Stage = 10;

    std::vector<platform::Ref<ListItem_Stage>> stages;
    std::array<platform::Ref<CtrStageRewardItem>, 3> rewards;
    platform::Ref<DropdownMenu> dropDownMenu;
    platform::Ref<platform::Text> textCountStar;
    std::shared_ptr<MapItemInfo> mapInfo;
    int32_t countStar = 0;

    void OpenPanel();
    void ClosePanel();
    // Lists the map on its remembered difficulty; a map without progress changes nothing.
    void SetData(int32_t mapID);
    void SetStageListItem(int32_t stageLevel);
    void DropdownStageLevel(int32_t level);

protected:
    void OnEnable() override;
};
