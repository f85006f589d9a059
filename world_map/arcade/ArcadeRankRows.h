#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"
#include "world_map/arcade/RankItemInfo.h"

// The rows of the arcade ranking lists: copies of a row template under the list's parent.
class ArcadeRankRows {
public:
    // A new row under the parent, at its origin with scale one and no turn, filled with the entry; null
    // when the template is missing or has no row on its root.
    static PanelArcadeLobby_Rank_ListItem* Add(std::string_view rowTemplate, platform::GameObject& parent,
                                               const RankItemInfo& entry);
    // A new row at its parent's origin with scale one and no turn.
    static void Place(platform::GameObject& row);
    // Destroys every row under the parent.
    static void Clear(platform::GameObject& parent);
};
