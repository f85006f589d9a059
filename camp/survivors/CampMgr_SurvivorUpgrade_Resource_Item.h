#pragma once

#include <cstdint>

#include "camp/widgets/CtrUpgradeItemUI.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// One material of the promotion view: its icon and its stock against its need, or the spare face when
// the recipe has fewer materials than the view has places.
class CampMgr_SurvivorUpgrade_Resource_Item final : public platform::Behaviour {
public:
    static constexpr int32_t kSpare = -1;

    platform::Ref<platform::Text> textCount;
    platform::Ref<CtrUpgradeItemUI> ctrItemUI;
    platform::Ref<platform::GameObject> objDisable;
    platform::Ref<platform::GameObject> objEnable;
    bool bExistItem = false;
    int32_t id = kSpare;
    int32_t count = 0;

    // A short material shows "<color=red>stock</color>/need", a covered one "need/need".
    void SetData(int32_t item_id, int32_t item_count);
    static int32_t GetItemCount(int32_t id);
    // Takes the need from the stock when it is covered; a spare or a short material takes nothing.
    void DeleteItem();
};

}  // namespace camp
