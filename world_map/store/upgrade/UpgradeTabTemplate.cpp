/*
 * Lays out the upgrade tab in code. A local RowBuilder creates each row inactive in the next grid
 * slot, adds its component and connects the texts, button and badge. Build then fills in what is
 * special to a row, such as the car pictures or the search type. When the builder goes out of
 * scope it activates the rows together, so all wiring has to be done before Build returns.
 */
#include "world_map/store/upgrade/UpgradeTabTemplate.h"

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Armor.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Bomb.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Book.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Brain.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Can.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Car.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Com.h"
#include "world_map/store/upgrade/ListItem_Upgrade_FindItem.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Food.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Grip.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Knife.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Magazine.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Water.h"
#include "world_map/store/upgrade/ListItem_Upgrade_Weapon.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using L = ScreenLayout;

constexpr Vector2 kRow{250.f, 110.f};
constexpr int kColumns = 5;
// One picture for each car level from 0 to 3.
constexpr int kCarPictures = 4;

// Slots fill from left to right, then downwards. Index 7 falls in column 2 of row 1, which gives x
// = -520 + 520 = 0 and y = 150 - 120 = 30. The division stays in integers, since a fraction would
// shift the row downwards.
Vector2 RowPlace(int index) {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    return {-520.f + 260.f * column, 150.f - 120.f * row};
}

// Builds the rows inactive, so that none starts before it is wired, and activates them all at the end.
class RowBuilder {
public:
    RowBuilder(GameObject& tab, PanelStore& store) : tab_(tab), store_(store) {}
    // Runs at the end of Build, after the last row is configured, and activates the rows in the
    // order they were added.
    ~RowBuilder() {
        for (GameObject* row : rows_) {
            row->SetActive(true);
        }
    }
    // A copy would hold the same row pointers and activate them a second time, perhaps before the
    // wiring is done.
    RowBuilder(const RowBuilder&) = delete;
    RowBuilder& operator=(const RowBuilder&) = delete;

    // A row with its texts, buy button (the price on it) and MAX badge.
    template <class Row>
    Row& Add(const std::string& name) {
        // The count is taken before this row is stored, so the first row gets slot 0 and the order
        // of the Add calls sets the places on screen.
        GameObject& root = L::Group(name, tab_, kRow, RowPlace(static_cast<int>(rows_.size())));
        // Has to come before AddComponent: the component must not start while its references are
        // still unset.
        root.SetActive(false);
        rows_.push_back(&root);
        Row& row = root.AddComponent<Row>();
        row.panelStore = store_;
        row.textLevel = L::Text("textLevel", root, {100.f, 30.f}, {-90.f, 35.f});
        row.textCurrentLevel = L::Text("textCurrentLevel", root, {180.f, 30.f}, {-50.f, 5.f});
        row.textNextLevel = L::Text("textNextLevel", root, {100.f, 30.f}, {90.f, 5.f});
        row.textCurrentValue = L::Text("textCurrentValue", root, {240.f, 30.f}, {0.f, -25.f});
        platform::Button& buy = L::Button("objUpgrade", root, {120.f, 40.f}, {60.f, -45.f});
        // The price is a child of the button, so it disappears along with it at the maximum.
        row.textCost = L::Text("textCost", buy.gameObject(), {110.f, 36.f});
        row.objUpgrade = buy.gameObject();
        // Same size and place as the button, because a refresh shows just one of the two.
        GameObject& badge = L::Group("objUpgradeMax", root, {120.f, 40.f}, {60.f, -45.f});
        L::Text("Text", badge, {110.f, 36.f}, {}, "MAX");
        // Hidden until a refresh decides; the rows without a spec leave SetData early, so their
        // badge stays hidden.
        badge.SetActive(false);
        row.objUpgradeMax = badge;
        return row;
    }

    // A row that also shows an arrow and the next value.
    template <class Row>
    Row& AddWithArrow(const std::string& name) {
        // Add has already placed and deactivated the row, so the extra parts are also attached
        // before it starts.
        Row& row = Add<Row>(name);
        GameObject& root = row.gameObject();
        row.objArrow = L::Image("objArrow", root, {30.f, 30.f}, {40.f, 35.f}).gameObject();
        row.textNextValue = L::Text("textNextValue", root, {80.f, 30.f}, {100.f, 35.f});
        return row;
    }

private:
    GameObject& tab_;
    PanelStore& store_;
    // Serves both as the list to activate and as the counter for the next slot.
    std::vector<GameObject*> rows_;
};

}  // namespace

void UpgradeTabTemplate::Build(GameObject& tab, PanelStore& store) {
    RowBuilder rows(tab, store);
    rows.Add<ListItem_Upgrade_Armor>("upgradeArmor");
    rows.Add<ListItem_Upgrade_Bomb>("upgradeBomb");
    rows.Add<ListItem_Upgrade_Knife>("upgradeKnife");
    rows.AddWithArrow<ListItem_Upgrade_Can>("upgradeCan");
    rows.Add<ListItem_Upgrade_Com>("upgradeCom");
    rows.Add<ListItem_Upgrade_Grip>("upgradeGrip");
    rows.Add<ListItem_Upgrade_Magazine>("upgradeMagazine");
    rows.Add<ListItem_Upgrade_Weapon>("upgradeWeapon");
    rows.Add<ListItem_Upgrade_Brain>("upgradeBrain");
    ListItem_Upgrade_Car& car = rows.Add<ListItem_Upgrade_Car>("upgradeCar");
    for (int picture = 0; picture < kCarPictures; ++picture) {
        // The position in objCars is the level it stands for, so pictures are added in ascending
        // order. They lie on the same spot, and the row's refresh leaves at most one visible.
        car.objCars.emplace_back(L::Image("car" + std::to_string(picture), car.gameObject(), {60.f, 40.f},
                                          {-110.f, -40.f}, "Store_Car_" + std::to_string(picture))
                                     .gameObject());
    }
    rows.AddWithArrow<ListItem_Upgrade_Book>("upgradeBook");
    const FindItem_Type searches[] = {FindItem_Type::Food, FindItem_Type::Water, FindItem_Type::Wood,
                                      FindItem_Type::Parts};
    for (const FindItem_Type type : searches) {
        // The type is set after Add returns but while the row is still inactive, so its first
        // refresh already uses the right search. The names run from upgradeFind0 to upgradeFind3.
        rows.Add<ListItem_Upgrade_FindItem>("upgradeFind" + std::to_string(static_cast<int>(type))).type =
            type;
    }
    // Fifteen rows come before this one, so it opens the fourth line at x = -520, y = -210, with
    // the water row beside it.
    rows.Add<ListItem_Upgrade_Food>("upgradeFood");
    rows.Add<ListItem_Upgrade_Water>("upgradeWater");
}
