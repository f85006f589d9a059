#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The group's vehicle: one picture per car level; at the maximum its next-level text stays as it was.
class ListItem_Upgrade_Car : public ListItem_Upgrade {
public:
    std::vector<platform::Ref<platform::GameObject>> objCars;

    ListItem_Upgrade_Car() : ListItem_Upgrade(&UpgradeSpec::kCar) {}

    // Shows the picture at the index and hides the others; an index outside the list shows none.
    void SetCarIcon(int32_t index) const;

protected:
    void BeforeRefresh(int32_t level) override { SetCarIcon(level); }
};
