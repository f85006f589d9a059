#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace camp {

class CampManageSurvivor;
class CampMgr_SurvivorUpgrade;
class CtrPlayerDetail_LevelUp;
class PanelPlayer_Item_LevelUp;

// The survivor's level-up blocks and the promotion view, built in code: the detail card's block, the
// survivor list row's block (on the row's own object, for the list to place) and the promotion view in
// the tab's promotion object.
class ProgressionLayout {
public:
    static CtrPlayerDetail_LevelUp& BuildLevelUp(platform::GameObject& parent);
    static PanelPlayer_Item_LevelUp& BuildListLevelUp(platform::GameObject& root);
    static CampMgr_SurvivorUpgrade& BuildPromotion(platform::GameObject& view, CampManageSurvivor& tab);
};

}  // namespace camp
