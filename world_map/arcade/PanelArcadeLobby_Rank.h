#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

// The combined arcade panel's season ranking: the season number, the days and hours left, the player's
// own row from the arcade record, and one row per entry of the lobby's listRankInfo (which nothing fills,
// so it shows none).
class PanelArcadeLobby_Rank : public platform::Behaviour {
public:
    // "count".
    platform::Ref<platform::LocalizedText> textSeasonRank;
    // "day" and "hour".
    platform::Ref<platform::LocalizedText> textLeftTime;
    platform::Ref<PanelArcadeLobby_Rank_ListItem> myRankItem;
    // The template key of a row, whose root holds a PanelArcadeLobby_Rank_ListItem.
    std::string rowTemplate;
    // The parent of the rows.
    platform::Ref<platform::GameObject> transformContent;

    void SetData();
};
