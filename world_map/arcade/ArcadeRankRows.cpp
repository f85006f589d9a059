/*
 * Makes, resets and removes the rows of the ranking lists for their owners, keeping no state of
 * its own.
 */
#include "world_map/arcade/ArcadeRankRows.h"

#include <vector>

#include "platform/scene/Object.h"

PanelArcadeLobby_Rank_ListItem* ArcadeRankRows::Add(std::string_view rowTemplate,
                                                    platform::GameObject& parent, const RankItemInfo& entry) {
    platform::GameObject* copy = platform::Object::Instantiate(rowTemplate, &parent);
    if (copy == nullptr) {
        return nullptr;
    }
    Place(*copy);
    PanelArcadeLobby_Rank_ListItem* row = copy->GetComponent<PanelArcadeLobby_Rank_ListItem>();
    // A copy without the component stays under the parent unfilled, until Clear removes it,
    // although the caller gets null.
    if (row != nullptr) {
        row->SetItem(entry);
    }
    return row;
}

void ArcadeRankRows::Place(platform::GameObject& row) {
    row.transform().localPosition({});
    row.transform().localScale({1.f, 1.f, 1.f});
    row.transform().localEulerZ(0.f);
}

void ArcadeRankRows::Clear(platform::GameObject& parent) {
    // Loops over a copy of the child list, so destroying a row cannot disturb the iteration.
    const std::vector<platform::GameObject*> rows = parent.children();
    for (platform::GameObject* row : rows) {
        platform::Object::Destroy(*row);
    }
}
