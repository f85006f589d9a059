#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "camp/survivors/CampMgr_SurvivorUpgrade_Resource_Item.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PlayerInfo;

namespace camp {

// The promotion view's materials: the recipe of the survivor's next grade in recipe order on the first
// places, spare faces on the rest.
class CampMgr_SurvivorUpgrade_Resource final : public platform::Behaviour {
public:
    std::vector<platform::Ref<CampMgr_SurvivorUpgrade_Resource_Item>> items;
    // Every material is in stock (also set for a survivor without a recipe).
    bool bEnableUpgrade = false;
    std::vector<int32_t> listRecipeItemID;
    std::vector<int32_t> listRecipeItemCount;
    std::shared_ptr<PlayerInfo> playerInfo;

    void SetPlayerData(std::shared_ptr<PlayerInfo> info);
    // Fills both lists from the recipe; false, with both empty, when there is no recipe row.
    bool GetRecipeData(int32_t tier, int32_t grade, int32_t weaponType);
    void DeleteItems();
};

}  // namespace camp
