/*
 * Binds each upgrade popup of the lobby to its Building value, leaving all behaviour to the
 * BuildingPopup template. Each class reuses the name of the global interface it passes as the
 * template argument, so the two differ only by namespace.
 */
#pragma once

#include "camp/buildings/BuildingPopup.h"
#include "title_lobby/neighbours/Popup_Upgarade_Farm.h"
#include "title_lobby/neighbours/Popup_Upgarade_Fence.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"
#include "title_lobby/neighbours/Popup_Upgarade_Well.h"

namespace camp {

// The six upgrade popups, each on the lobby's interface of its building.
class Popup_Upgarade_WaterTank final : public BuildingPopup<::Popup_Upgarade_WaterTank> {
public:
    // The tank popup goes with WaterInven, the same value the PanelBaseCamp_WaterInven row uses.
    Popup_Upgarade_WaterTank() : BuildingPopup(Building::WaterInven) {}
};

// The leading :: is required: inside camp the plain name would already mean the class being
// declared here, not the lobby's interface.
class Popup_Upgarade_FoodInven final : public BuildingPopup<::Popup_Upgarade_FoodInven> {
public:
    Popup_Upgarade_FoodInven() : BuildingPopup(Building::FoodInven) {}
};

class Popup_Upgarade_Well final : public BuildingPopup<::Popup_Upgarade_Well> {
public:
    Popup_Upgarade_Well() : BuildingPopup(Building::Well) {}
};

class Popup_Upgarade_Farm final : public BuildingPopup<::Popup_Upgarade_Farm> {
public:
    Popup_Upgarade_Farm() : BuildingPopup(Building::Farm) {}
};

class Popup_Upgarade_Wall final : public BuildingPopup<::Popup_Upgarade_Wall> {
public:
    Popup_Upgarade_Wall() : BuildingPopup(Building::Wall) {}
};

class Popup_Upgarade_Fence final : public BuildingPopup<::Popup_Upgarade_Fence> {
public:
    Popup_Upgarade_Fence() : BuildingPopup(Building::Fence) {}
};

}  // namespace camp
