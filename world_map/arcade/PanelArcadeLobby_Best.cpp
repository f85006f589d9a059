/*
 * Shows one weapon type's best records per tab. Start picks the season's weapon, and ClickTab
 * changes indexTab; both then call SetData, which sets the highlights, empties the list and
 * replaces the running fetch. The coroutine compares its fetch number after the wait, so a reply
 * for an earlier tab adds nothing.
 */
#include "world_map/arcade/PanelArcadeLobby_Best.h"

#include <optional>
#include <utility>

#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/ArcadeApi.h"
#include "world_map/arcade/ArcadeRankRows.h"
#include "world_map/arcade/ArcadeReply.h"
#include "world_map/arcade/PanelArcadeLobby_Best_Item.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"

namespace {

void AddRow(std::string_view rowTemplate, platform::GameObject& parent, const RankItemInfo& entry) {
    platform::GameObject* copy = platform::Object::Instantiate(rowTemplate, &parent);
    if (copy == nullptr) {
        return;
    }
    // Places the copy under its parent whether or not it carries the row component; only the
    // filling needs that.
    ArcadeRankRows::Place(*copy);
    if (PanelArcadeLobby_Best_Item* row = copy->GetComponent<PanelArcadeLobby_Best_Item>()) {
        row->SetData(entry);
    }
}

}  // namespace

void PanelArcadeLobby_Best::Start() {
    indexTab = World::Instance()->arcadeInfo.weaponType;
    SetData();
}

void PanelArcadeLobby_Best::SetData() {
    SetTabs();
    if (platform::GameObject* rows = transformContents.get()) {
        ArcadeRankRows::Clear(*rows);
    }
    fetch_.Stop(*this);
    fetch_.Start(*this, SendData_ArcadeRankBest(indexTab));
}

void PanelArcadeLobby_Best::SetTabs() {
    for (std::size_t i = 0; i < objEnableTabs.size(); ++i) {
        // Lights the one tab whose position equals indexTab: with four tabs and indexTab 2, the
        // third is shown and the others are hidden. An indexTab without a tab lights none.
        ScreenLayout::Show(objEnableTabs[i], static_cast<int32_t>(i) == indexTab);
    }
}

void PanelArcadeLobby_Best::ClickTab(int32_t index) {
    if (index == indexTab || index < 0 || static_cast<std::size_t>(index) >= objEnableTabs.size()) {
        return;
    }
    indexTab = index;
    SetData();
}

void PanelArcadeLobby_Best::ClickClose() {
    // The previous panel comes back before this one is destroyed, as the reference to it goes with
    // this object.
    ScreenLayout::Show(objPrevPanel, true);
    platform::Object::Destroy(gameObject());
}

platform::Routine PanelArcadeLobby_Best::SendData_ArcadeRankBest(int32_t weaponType) {
    const std::uint64_t number = fetch_.number();
    ArcadeAnswer answer;
    platform::Routine request = ArcadeApi::FromSettings().GetBestRecords(weaponType, fetch_.token(), &answer);
    co_await std::move(request);
    // A stale fetch and a failed one end alike: the rows stay as SetData left them, and the
    // player's row is not touched.
    if (!fetch_.Current(number) || !answer.answered()) {
        co_return;
    }
    platform::GameObject* rows = transformContents.get();
    ReadRanking(
        answer.body,
        [this, rows](const RankItemInfo& entry) {
            if (rows != nullptr) {
                AddRow(rowTemplate, *rows, entry);
            }
        },
        [this](const std::optional<RankItemInfo>& player) {
            if (PanelArcadeLobby_Rank_ListItem* row = myRankItem.get()) {
                // When the reply has no entry for the player, Mine supplies an unranked row with
                // the group's name and a score of 0.
                row->SetItem(PanelArcadeLobby_Left_Rank::Mine(player));
            }
        });
}
