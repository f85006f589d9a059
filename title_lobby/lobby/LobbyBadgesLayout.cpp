/*
 * Creates the badge manager and hangs a hidden dot for each of its badges on the lobby's objects.
 * Build goes over the map, the bottom bar, the side menu and the store panel in turn, storing
 * every dot in the manager's matching field through pointers to members. Objects are looked up by
 * name or taken from the lobby's references, so both the map and the lobby must be built and wired
 * before this runs; where one is absent, its field stays unset.
 */
#include "title_lobby/lobby/LobbyBadgesLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/map/LobbyMapLayout.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using Badge = platform::Ref<platform::GameObject> MgrNewItems::*;

// A hidden dot in the top right corner of what it marks.
platform::GameObject& Dot(platform::GameObject& parent, std::string name = "objNew") {
    platform::GameObject& dot = L::Image(std::move(name), parent, {30.f, 30.f}, {60.f, 40.f}).gameObject();
    // Dots start off, so nothing is marked until something switches one on.
    dot.SetActive(false);
    return dot;
}

void OnMap(MgrNewItems& badges, platform::GameObject& map) {
    // The order here has to match LobbyMapLayout::kBuildings, since entry n of one is paired with
    // entry n of the other; moving one alone would put dots on the wrong buildings.
    const std::array<Badge, 7> fields = {
        &MgrNewItems::objWaterTank, &MgrNewItems::objFoodInven, &MgrNewItems::objWell, &MgrNewItems::objFarm,
        &MgrNewItems::objWall,      &MgrNewItems::objFence,     &MgrNewItems::objHouse};
    for (std::size_t n = 0; n < fields.size(); ++n) {
        if (platform::GameObject* building = map.FindChild(LobbyMapLayout::kBuildings[n])) {
            badges.*fields[n] = Dot(*building);
        }
    }
}

// The bottom bar's buttons by name; the friends' button is not in the bar yet, so its dot waits there.
void OnBottomBar(MgrNewItems& badges, platform::GameObject& bar) {
    // A name must equal that of the button's object in the bar; a button that is renamed there
    // quietly loses its dot.
    const std::pair<std::string_view, Badge> buttons[] = {
        {"btnAgit", &MgrNewItems::objBottom_Camp},     {"btnSurvivor", &MgrNewItems::objBottom_Player},
        {"btnBook", &MgrNewItems::objBottom_BookList}, {"btnDispatch", &MgrNewItems::objBottom_Dispatch},
        {"btnStore", &MgrNewItems::objBottom_Store},   {"btnMap", &MgrNewItems::objBottom_Search},
        {"btnArcade", &MgrNewItems::objBottom_Arcade}, {"btnSearch", &MgrNewItems::objSearchPlayer},
    };
    for (const auto& [name, field] : buttons) {
        if (platform::GameObject* button = bar.FindChild(name)) {
            badges.*field = Dot(*button);
        }
    }
    // Placed on the bar itself, so it carries its own name rather than the shared "objNew".
    badges.objBottom_Friend = Dot(bar, "objBottom_Friend");
}

void OnSideMenu(MgrNewItems& badges, platform::GameObject& canvas) {
    platform::GameObject& menu = L::Group("SideMenu", canvas, {200.f, 700.f}, {860.f, 0.f});
    // Here the dot itself takes the entry's name, as there is no separate button object to hang it
    // on.
    const std::pair<const char*, Badge> entries[] = {
        {"objHidden", &MgrNewItems::objHidden},
        {"objHidden_Special", &MgrNewItems::objHidden_Special},
        {"objHidden_Safebox", &MgrNewItems::objHidden_Safebox},
        {"objHidden_Mission", &MgrNewItems::objHidden_Mission},
        {"objHidden_Spin", &MgrNewItems::objHidden_Spin},
        {"objHidden_Rank", &MgrNewItems::objHidden_Rank},
        {"objHidden_Setting", &MgrNewItems::objHidden_Setting},
        {"objHidden_Setting_Save", &MgrNewItems::objHidden_Setting_Save_},
        {"objHidden_Mail", &MgrNewItems::objHidden_Mail},
    };
    for (const auto& [name, field] : entries) {
        badges.*field = Dot(menu, name);
    }
}

}  // namespace

void LobbyBadgesLayout::Build(LobbyController& lobby, platform::GameObject& lobbyCanvas,
                              platform::GameObject& map) {
    MgrNewItems& badges = platform::GameObject::Create("MgrNewItems").AddComponent<MgrNewItems>();
    OnMap(badges, map);
    if (platform::GameObject* bar = lobby.menuBottom.get()) {
        OnBottomBar(badges, *bar);
    }
    OnSideMenu(badges, lobbyCanvas);
    // The store panel may be unset in the lobby; the other badges do not depend on it.
    if (PanelStore* store = lobby.panelStore.get()) {
        badges.objStore_Upgrade = Dot(store->gameObject(), "objStore_Upgrade");
    }
}
