/*
 * Picks the vehicle picture by list position, so the order of objCars must follow the car levels.
 */
#include "world_map/store/upgrade/ListItem_Upgrade_Car.h"

#include <cstddef>

#include "world_map/sortie/SortieUi.h"

void ListItem_Upgrade_Car::SetCarIcon(int32_t index) const {
    for (std::size_t i = 0; i < objCars.size(); ++i) {
        SortieUi::Show(objCars[i], index >= 0 && static_cast<std::size_t>(index) == i);
    }
}
