#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "world_map/arcade/RankItemInfo.h"

// One row of the best records: the place as text (no medals), the name, the score and the survivor's
// figure.
class PanelArcadeLobby_Best_Item : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textRank;
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textScore;
    // The copy of the figure template.
    platform::Ref<platform::GameObject> ctrPlayerUI;

    // The grade is not shown. The place reads "-" from 99999 on; the name shows as plain text; a
    // survivor id with no character row shows a random figure, as -1 does.
    void SetData(int32_t rank, std::string_view name, int32_t score, int32_t playerID, int32_t grade);
    void SetData(const RankItemInfo& info) {
        SetData(info.rank, info.nickName, info.score, info.playerID, info.playerGrade);
    }
};
