#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "world_map/arcade/ArcadeFetch.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"

// The best records: the publisher's world ranking of one weapon type, one tab per type, opened from the
// combined arcade panel on the tab of the season's weapon. Each tab change clears the rows and fetches
// anew; only the latest tab's fetch may finish, so a stopped fetch never shows its reply. It has no
// spinner: a failed answer leaves the list empty and the player's row as it was.
class PanelArcadeLobby_Best : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Panel_arcade_best";
    static constexpr std::string_view kRowTemplate = "Arcade/PanelArcadeLobby_Best_Item";

    platform::Ref<PanelArcadeLobby_Rank_ListItem> myRankItem;
    // Shown again on closing.
    platform::Ref<platform::GameObject> objPrevPanel;
    // The parent of the rows.
    platform::Ref<platform::GameObject> transformContents;
    // The template key of a row, whose root holds a PanelArcadeLobby_Best_Item.
    std::string rowTemplate{kRowTemplate};
    // The tab highlights, by weapon type.
    std::vector<platform::Ref<platform::GameObject>> objEnableTabs;
    // The weapon type shown.
    int32_t indexTab = 0;

    void SetData();
    void SetTabs();
    // A tab button: the shown tab, and a weapon type without a tab, do nothing.
    void ClickTab(int32_t index);
    void ClickClose();
    platform::Routine SendData_ArcadeRankBest(int32_t weaponType);

protected:
    void Start() override;
    // A closed panel's fetch is dropped with its exchange.
    void OnDisable() override { fetch_.Stop(*this); }

private:
    ArcadeFetch fetch_;
};
