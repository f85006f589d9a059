#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "world_map/arcade/RankItemInfo.h"

// One arcade ranking row: the place (a medal for the first three), the name, the score and the
// survivor's figure.
class PanelArcadeLobby_Rank_ListItem : public platform::Behaviour {
public:
    // From this place on a row shows "-": not ranked.
    static constexpr int32_t kUnranked = 99999;

    platform::Ref<platform::Text> textPlayerRank;
    platform::Ref<platform::Text> textPlayerName;
    platform::Ref<platform::Text> textPlayerScore;
    // The copy of the figure template.
    platform::Ref<platform::GameObject> ctrPlayerUI;
    // The medals of places 1, 2 and 3.
    std::vector<platform::Ref<platform::GameObject>> objRanks;

    // The grade is not shown. A survivor id with no character row shows a random figure, as -1 does.
    void SetItem(int32_t rank, std::string_view name, int32_t score, int32_t playerID, int32_t grade);
    void SetItem(const RankItemInfo& info) {
        SetItem(info.rank, info.nickName, info.score, info.playerID, info.playerGrade);
    }

    // A name from the server as the name field shows it: the field reads markup, so every tag opening is
    // broken with a zero-width space and the name shows as the plain text it is.
    static std::string PlainName(std::string_view name);
    // The place text of a rank of 4 and above.
    static std::string PlaceText(int32_t rank);
    // A score as the rows show it: "N0".
    static std::string ScoreText(int32_t score);
    // Shows the survivor on the copy of the figure template: a random one for -1 or an id with no
    // character row. Nothing without a copy.
    static void ShowFigure(const platform::Ref<platform::GameObject>& figureCopy, int32_t playerID);
};
