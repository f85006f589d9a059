#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/LocalizedText.h"
#include "world_map/arcade/ArcadeAnswer.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"
#include "world_map/arcade/RankItemInfo.h"

// The season panel on the left of the arcade lobby: the season number, the time left (as received; it
// does not count down), the player's own row and the first places. Its content stays hidden under a
// spinner until the season ranking has been read. It holds the one copy of the season ranking, which the
// full season list reads too.
class PanelArcadeLobby_Left_Rank : public platform::Behaviour {
public:
    static constexpr std::string_view kCountParam = "count";
    static constexpr std::string_view kDayParam = "day";
    static constexpr std::string_view kHourParam = "hour";
    static constexpr float kSpinnerSeconds = 10.f;

    // The live panel, or null.
    static PanelArcadeLobby_Left_Rank* Instance() { return instance_.get(); }

    platform::Ref<platform::LocalizedText> textSeasonRank;
    platform::Ref<platform::LocalizedText> textLeftTime;
    platform::Ref<PanelArcadeLobby_Rank_ListItem> myRankItem;
    // Top places first.
    std::vector<platform::Ref<PanelArcadeLobby_Rank_ListItem>> listRankItem;
    std::vector<RankItemInfo> listRankInfo;
    platform::Ref<platform::GameObject> objRank;
    platform::Ref<LoadingProgress> loading;

    void SetData_SeasonInfo();
    // Starts the season ranking fetch.
    void InitArcadeRank();
    platform::Routine SendData_ArcadeRank();
    void SetData_Rank();

    // The season number into "count" and the days and hours of the season left into "day" and "hour",
    // from the arcade record; a missing text is passed over.
    static void ShowSeasonInfo(platform::LocalizedText* seasonRank, platform::LocalizedText* leftTime);
    // Fills a row with the player's own entry as the arcade record holds it.
    static void FillMine(PanelArcadeLobby_Rank_ListItem* row);
    // The player's own entry from a ranking's "player": as given, or not ranked with the group's name,
    // score 0 and the current survivor.
    static RankItemInfo Mine(const std::optional<RankItemInfo>& player);

protected:
    void Awake() override { instance_ = *this; }
    void Start() override;

private:
    void EndSpinner();

    static inline platform::Ref<PanelArcadeLobby_Left_Rank> instance_;
};
