/*
 * Fills a row with the formatting helpers of PanelArcadeLobby_Rank_ListItem, so place, name, score
 * and figure follow the same rules as in the other ranking rows; a text that is gone is skipped.
 */
#include "world_map/arcade/PanelArcadeLobby_Best_Item.h"

#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

namespace {

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* live = text.get()) {
        live->text(value);
    }
}

}  // namespace

void PanelArcadeLobby_Best_Item::SetData(int32_t rank, std::string_view name, int32_t score, int32_t playerID,
                                         int32_t /*grade*/) {
    using Row = PanelArcadeLobby_Rank_ListItem;
    SetText(textRank, Row::PlaceText(rank));
    SetText(textName, Row::PlainName(name));
    SetText(textScore, Row::ScoreText(score));
    Row::ShowFigure(ctrPlayerUI, playerID);
}
