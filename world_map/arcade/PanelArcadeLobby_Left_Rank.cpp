/*
 * Fetches and shows the season ranking beside the season's number and remaining time. Start hides
 * the content and runs the spinner; the controller later calls SetData_SeasonInfo and
 * InitArcadeRank, once the arcade record is filled. The reply's entries go into listRankInfo and
 * the player's own result into World's arcade record, and SetData_Rank draws the rows from these
 * two. Mine and ShowSeasonInfo keep no state of the panel, so other views can use them as well.
 */
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"

#include <string>
#include <utility>

#include "game_state/world/World.h"
#include "world_map/arcade/ArcadeApi.h"
#include "world_map/arcade/ArcadeReply.h"

namespace {

constexpr int32_t kSecondsPerDay = 86'400;
constexpr int32_t kSecondsPerHour = 3'600;

}  // namespace

RankItemInfo PanelArcadeLobby_Left_Rank::Mine(const std::optional<RankItemInfo>& player) {
    if (player) {
        return *player;
    }
    // Stands in for a player without an entry: unranked, score 0, the group's name and the current
    // survivor. With no current survivor, the id and grade keep the defaults of RankItemInfo.
    const World& world = *World::Instance();
    RankItemInfo mine;
    mine.rank = PanelArcadeLobby_Rank_ListItem::kUnranked;
    mine.score = 0;
    mine.nickName = world.groupInfo.GroupName();
    if (const PlayerInfo* current = world.currentPlayerInfo.get()) {
        mine.playerID = current->playerID;
        mine.playerGrade = current->playerGrade;
    }
    return mine;
}

void PanelArcadeLobby_Left_Rank::FillMine(PanelArcadeLobby_Rank_ListItem* row) {
    if (row == nullptr) {
        return;
    }
    // Reads the arcade record, not the reply, so the row can also be filled when no new ranking
    // has arrived.
    const ArcadeInfo& info = World::Instance()->arcadeInfo;
    row->SetItem(info.rank, info.nickName, info.score, info.playerID, info.playerGrade);
}

void PanelArcadeLobby_Left_Rank::Start() {
    if (platform::GameObject* content = objRank.get()) {
        content->SetActive(false);
    }
    if (LoadingProgress* spinner = loading.get()) {
        spinner->StartLoadingProgress(kSpinnerSeconds);
    }
}

void PanelArcadeLobby_Left_Rank::SetData_SeasonInfo() {
    ShowSeasonInfo(textSeasonRank.get(), textLeftTime.get());
}

void PanelArcadeLobby_Left_Rank::ShowSeasonInfo(platform::LocalizedText* seasonRank,
                                                platform::LocalizedText* leftTime) {
    const ArcadeInfo& info = World::Instance()->arcadeInfo;
    if (seasonRank != nullptr) {
        seasonRank->SetParameterValue(kCountParam, std::to_string(info.countSeason));
    }
    if (leftTime != nullptr) {
        // Whole days first, then whole hours of the rest. For 200,000 s left that is 2 days, and
        // the remaining 27,200 s give 7 hours; the last 2,000 s are dropped.
        leftTime->SetParameterValue(kDayParam, std::to_string(info.seasonLeftTime / kSecondsPerDay), false);
        leftTime->SetParameterValue(kHourParam,
                                    std::to_string((info.seasonLeftTime % kSecondsPerDay) / kSecondsPerHour));
    }
}

void PanelArcadeLobby_Left_Rank::InitArcadeRank() {
    StartCoroutine(SendData_ArcadeRank());
}

platform::Routine PanelArcadeLobby_Left_Rank::SendData_ArcadeRank() {
    ArcadeAnswer answer;
    platform::Routine request = ArcadeApi::FromSettings().GetRank(destroyCancellationToken(), &answer);
    co_await std::move(request);
    // When nothing was sent the content stays hidden and only the spinner ends.
    if (!answer.sent()) {
        EndSpinner();
        co_return;
    }
    if (answer.answered()) {
        // Emptied only once an answer is there. After a failed exchange the earlier entries remain
        // and are drawn again below.
        listRankInfo.clear();
        ArcadeInfo& info = World::Instance()->arcadeInfo;
        const ArcadeReading reading = ReadRanking(
            answer.body, [this](const RankItemInfo& entry) { listRankInfo.push_back(entry); },
            [&info](const std::optional<RankItemInfo>& player) {
                // Goes through Mine so that a player without an entry overwrites the record too,
                // instead of leaving an older place and score in it.
                const RankItemInfo mine = Mine(player);
                info.rank = mine.rank;
                info.score = mine.score;
                info.playerID = mine.playerID;
                info.playerGrade = mine.playerGrade;
                info.nickName = mine.nickName;
            });
        if (!reading.complete()) {
            // The spinner's own time-out tells the player; the content stays hidden.
            co_return;
        }
    }
    // The rows are filled before the content is shown, so the player never sees them half done.
    SetData_Rank();
    if (platform::GameObject* content = objRank.get()) {
        content->SetActive(true);
    }
    EndSpinner();
}

void PanelArcadeLobby_Left_Rank::SetData_Rank() {
    FillMine(myRankItem.get());
    for (std::size_t i = 0; i < listRankItem.size(); ++i) {
        PanelArcadeLobby_Rank_ListItem* row = listRankItem[i].get();
        if (row == nullptr) {
            continue;
        }
        // The scene has a fixed set of rows. With 3 entries and 10 rows, rows 0 to 2 are filled
        // and 3 to 9 switched off; entries beyond the last row are not shown.
        const bool filled = i < listRankInfo.size();
        row->gameObject().SetActive(filled);
        if (filled) {
            row->SetItem(listRankInfo[i]);
        }
    }
}

void PanelArcadeLobby_Left_Rank::EndSpinner() {
    if (LoadingProgress* spinner = loading.get()) {
        spinner->EndLoadingProgress();
    }
}
