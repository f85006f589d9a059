/*
 * Builds the lobby's tutorial link at run time and registers the templates of its two popups.
 * Build makes an inactive object with a Lobby_ResourceDataLink on it, two canvases with a blocker
 * apiece and one hand, then fills the link's references from a lobby that is already built. The
 * link's fields are addressed through member pointers, so much of the placing is tables of field
 * and child name. A lobby part that isn't there doesn't stop the build: its anchors go under the
 * screen canvas, while bottom buttons and top items have no such substitute.
 */
#include "title_lobby/tutorial/LobbyTutorialLayout.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"
#include "title_lobby/tutorial/Popup_Tutorial.h"
#include "title_lobby/tutorial/TutorialLayout.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using Link = Lobby_ResourceDataLink;
using Field = platform::Ref<platform::GameObject> Link::*;

// The anchors go under the element when it is there, else on the link's canvas.
class Anchors {
public:
    // Both arguments are kept by reference, so the link and the fallback canvas must outlive this
    // helper; Build holds it as a local beside them.
    Anchors(Link& link, platform::GameObject& fallback) : link_(link), fallback_(fallback) {}

    // A null parent is allowed and selects the fallback, so the field is assigned either way. For
    // example, when "btnMap" isn't found, posHand_Step02 is created under "Canvas_Tutorial"
    // instead.
    void Put(Field field, const char* name, platform::GameObject* under) {
        link_.*field = TutorialLayout::Anchor(name, under != nullptr ? *under : fallback_);
    }

private:
    Link& link_;
    platform::GameObject& fallback_;
};

// An empty parent reference gives null rather than a dereference, so the result can go straight
// into Anchors::Put, which accepts null.
platform::GameObject* Child(const platform::Ref<platform::GameObject>& parent, const char* name) {
    const platform::GameObject* live = parent.get();
    return live != nullptr ? live->FindChild(name) : nullptr;
}

// Goes from a component reference to the object that carries it, with an empty reference giving
// null. It serves the resource info, the map stages, the map detail and the camp parts alike.
template <class Part>
platform::GameObject* ObjectOf(const platform::Ref<Part>& part) {
    Part* live = part.get();
    return live != nullptr ? &live->gameObject() : nullptr;
}

// Points the link at the lobby's own buttons and creates none. When menuBottom is empty the five
// fields are set to null. SetLobbyButton and Unlock later show or hide the buttons through these
// fields, and the BookList field pairs with the child called "btnBook".
void WireBottomBar(Link& link, const LobbyController& lobby) {
    const std::pair<Field, const char*> buttons[] = {
        {&Link::objBottom_Survivor, "btnSurvivor"}, {&Link::objBottom_Store, "btnStore"},
        {&Link::objBottom_Arcade, "btnArcade"},     {&Link::objBottom_BookList, "btnBook"},
        {&Link::objBottom_Dispatch, "btnDispatch"},
    };
    for (const auto& [field, name] : buttons) {
        link.*field = Child(lobby.menuBottom, name);
    }
}

// Unlike the anchors, these items have no fallback parent: without the resource info the function
// returns and the twelve fields stay unset.
void BuildTopItems(Link& link, const LobbyController& lobby) {
    platform::GameObject* counts = ObjectOf(lobby.lobbyResourceInfo);
    if (counts == nullptr) {
        return;
    }
    // The size is written out, so removing an entry without lowering the 12 leaves a null field
    // pointer at the end, which the loop would then use. The 01 and 02 variants are only created
    // here; which one shows is decided in the link's SetData.
    const std::array<std::pair<Field, const char*>, 12> items{{
        {&Link::objTop_Bullet01, "objTop_Bullet01"},
        {&Link::objTop_Bullet02, "objTop_Bullet02"},
        {&Link::objTop_Cap01, "objTop_Cap01"},
        {&Link::objTop_Cap02, "objTop_Cap02"},
        {&Link::objTop_Wood01, "objTop_Wood01"},
        {&Link::objTop_Wood02, "objTop_Wood02"},
        {&Link::objTop_Fence01, "objTop_Fence01"},
        {&Link::objTop_Fence02, "objTop_Fence02"},
        {&Link::objTop_Water01, "objTop_Water01"},
        {&Link::objTop_Water02, "objTop_Water02"},
        {&Link::objTop_Food01, "objTop_Food01"},
        {&Link::objTop_Food02, "objTop_Food02"},
    }};
    for (const auto& [field, name] : items) {
        link.*field = L::Group(name, *counts, {140.f, 60.f});
    }
}

void PlaceLobbyAnchors(Anchors& anchors, const LobbyController& lobby) {
    // Steps 02, 07, 12 and 17 share this parent, yet each gets an anchor object of its own under a
    // separate name.
    platform::GameObject* map = Child(lobby.menuBottom, "btnMap");
    anchors.Put(&Link::posHand_Step02, "posHand_Step02", map);
    anchors.Put(&Link::posHand_Step07, "posHand_Step07", map);
    anchors.Put(&Link::posHand_Step12, "posHand_Step12", map);
    anchors.Put(&Link::posHand_Step17, "posHand_Step17", map);
    anchors.Put(&Link::posHand_Step_Survival, "posHand_Step_Survival",
                Child(lobby.menuBottom, "btnSurvivor"));
    anchors.Put(&Link::posHand_Step_Store, "posHand_Step_Store", Child(lobby.menuBottom, "btnStore"));
    anchors.Put(&Link::posHand_Step_Arcade, "posHand_Step_Arcade", Child(lobby.menuBottom, "btnArcade"));
    anchors.Put(&Link::posHand_Step_BookList, "posHand_Step_BookList", Child(lobby.menuBottom, "btnBook"));
    anchors.Put(&Link::posHand_Step_Dispatch, "posHand_Step_Dispatch",
                Child(lobby.menuBottom, "btnDispatch"));

    // The survival panel is reached in two ways: its buttons by child name, its popups through the
    // component's own references. Without the panel both lambdas return null and the six anchors
    // below go to the fallback.
    const LobbyMain_SurvivalInfo* survival = lobby.lobbySurvivalInfo.get();
    platform::GameObject* panel = survival != nullptr ? &survival->gameObject() : nullptr;
    const auto button = [panel](const char* name) {
        return panel != nullptr ? panel->FindChild(name) : nullptr;
    };
    const auto popup = [survival](platform::Ref<platform::GameObject> LobbyMain_SurvivalInfo::*field) {
        return survival != nullptr ? (survival->*field).get() : nullptr;
    };
    // Button and popup alternate: step 22 is anchored on the water tank button and step 23 on the
    // water tank popup, then food follows with 24 and 25, and the wall with 26 and 27.
    anchors.Put(&Link::posHand_Step22, "posHand_Step22", button("btnWaterTank"));
    anchors.Put(&Link::posHand_Step23, "posHand_Step23", popup(&LobbyMain_SurvivalInfo::objPopupWaterTank));
    anchors.Put(&Link::posHand_Step24, "posHand_Step24", button("btnFoodInven"));
    anchors.Put(&Link::posHand_Step25, "posHand_Step25", popup(&LobbyMain_SurvivalInfo::objPopupFoodInven));
    anchors.Put(&Link::posHand_Step26, "posHand_Step26", button("btnWall"));
    anchors.Put(&Link::posHand_Step27, "posHand_Step27", popup(&LobbyMain_SurvivalInfo::objPopupWall));
}

// The lobby refers to the maps as a plain object, so the panel is fetched as a component from it.
// If the object or the component is absent, every parent below is null and the anchors go to the
// fallback.
void PlaceMapAnchors(Anchors& anchors, const LobbyController& lobby) {
    const platform::GameObject* maps = lobby.maps.get();
    CtrMapPanel* map = maps != nullptr ? maps->GetComponent<CtrMapPanel>() : nullptr;
    // The index is checked against the size before the access. With two stages, stage(1) is found,
    // while stage(2) and stage(3) give null and their anchors land on the fallback.
    const auto stage = [map](std::size_t index) -> platform::GameObject* {
        return map != nullptr && index < map->stages.size() ? ObjectOf(map->stages[index]) : nullptr;
    };
    // Steps 03 and 13 share the stage at index 1. The numbers are positions in the panel's list,
    // so reordering the stages moves the hand.
    anchors.Put(&Link::posHand_Step03, "posHand_Step03", stage(1));
    anchors.Put(&Link::posHand_Step13, "posHand_Step13", stage(1));
    anchors.Put(&Link::posHand_Step08, "posHand_Step08", stage(2));
    anchors.Put(&Link::posHand_Step18, "posHand_Step18", stage(3));
    platform::GameObject* ready = map != nullptr ? &map->gameObject() : nullptr;
    // The search anchors hang under the detail panel, whereas the ready anchors hang directly
    // under the map panel.
    platform::GameObject* search = map != nullptr ? ObjectOf(map->PanelMapDetail_) : nullptr;
    const std::pair<Field, const char*> readies[] = {{&Link::posHand_Step04, "posHand_Step04"},
                                                     {&Link::posHand_Step09, "posHand_Step09"},
                                                     {&Link::posHand_Step14, "posHand_Step14"},
                                                     {&Link::posHand_Step19, "posHand_Step19"}};
    for (const auto& [field, name] : readies) {
        anchors.Put(field, name, ready);
    }
    const std::pair<Field, const char*> searches[] = {{&Link::posHand_Step05, "posHand_Step05"},
                                                      {&Link::posHand_Step10, "posHand_Step10"},
                                                      {&Link::posHand_Step15, "posHand_Step15"},
                                                      {&Link::posHand_Step20, "posHand_Step20"}};
    for (const auto& [field, name] : searches) {
        anchors.Put(field, name, search);
    }
}

// Takes the link besides the anchors because it also stores four camp components in it.
void PlaceCampAnchors(Link& link, Anchors& anchors, const LobbyController& lobby) {
    // The copies must come before the anchors, which read their parents back from the link and not
    // from the camp. Without a camp the fields keep what they had, and empty ones send their
    // anchors to the fallback.
    if (const CtrCampManages* camp = lobby.ctrCampManages.get()) {
        link.ctrPlayerLevelUp = camp->ctrPlayerLevelUp;
        link.ctrPlayerUpgrade = camp->ctrPlayerUpgrade;
        link.ctrUpgadeDetail = camp->ctrUpgadeDetail;
        link.ctrCampTopbar = camp->ctrCampTopbar;
    }
    anchors.Put(&Link::posHand_Survival_LevelUp, "posHand_Survival_LevelUp", ObjectOf(link.ctrPlayerLevelUp));
    anchors.Put(&Link::posHand_Survival_Upgrade, "posHand_Survival_Upgrade", ObjectOf(link.ctrPlayerUpgrade));
    anchors.Put(&Link::posHand_Upgrade_Upgrade, "posHand_Upgrade_Upgrade", ObjectOf(link.ctrUpgadeDetail));
    // Hangs under the same object as posHand_Survival_Upgrade, not under the upgrade detail used
    // by posHand_Upgrade_Upgrade.
    anchors.Put(&Link::posHand_Upgrade_Close, "posHand_Upgrade_Close", ObjectOf(link.ctrPlayerUpgrade));
    anchors.Put(&Link::posHand_Survival_Close, "posHand_Survival_Close", ObjectOf(link.ctrCampTopbar));
}

// A popup on the panel canvas with its buttons bound to Popup_Tutorial.
using Click = void (Popup_Tutorial::*)();
// Sizes the root, adds the background and the handler component, then binds each button to a
// method of that one handler.
void FillPopup(platform::GameObject& root, const char* name,
               std::initializer_list<std::pair<const char*, Click>> buttons) {
    root.name(name);
    root.transform().sizeDelta({900.f, 600.f});
    L::Image("bg", root, {900.f, 600.f});
    Popup_Tutorial& popup = root.AddComponent<Popup_Tutorial>();
    // A single button sits at x 0. Two sit at -150 and 150, a step of 300 that leaves a gap of 60
    // between buttons 240 wide. A third would go to 450, so the row is centred for one or two
    // only.
    float x = buttons.size() > 1 ? -150.f : 0.f;
    // Here name is the button's and hides the parameter, which has already been used for the root.
    for (const auto& [name, click] : buttons) {
        L::Bind(L::Button(name, root, {240.f, 90.f}, {x, -220.f}), popup, click);
        x += 300.f;
    }
}

}  // namespace

// The keys are the link's own constants, the same strings its template fields start with. The
// lambdas capture nothing, so they don't depend on anything local to this call.
void LobbyTutorialLayout::RegisterTemplates(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(Link::kKeyPointGuide, [](platform::GameObject& root) {
        FillPopup(root, "Popup_KeyPointGuide", {{"btnOK", &Popup_Tutorial::ClickPopupTutorial}});
    });
    templates.RegisterMissing(Link::kReview, [](platform::GameObject& root) {
        FillPopup(
            root, "Popup_Review",
            {{"btnOK", &Popup_Tutorial::ClickPopupReviewOK}, {"btnNo", &Popup_Tutorial::ClickPopupReviewNo}});
    });
}

void LobbyTutorialLayout::Build(LobbyController& lobby) {
    platform::GameObject& object = platform::GameObject::Create("Lobby_ResourceDataLink");
    // Stays inactive while the references are filled in and is switched on as the last act, so any
    // further wiring belongs before that.
    object.SetActive(false);
    Link& link = object.AddComponent<Link>();
    platform::GameObject& camera =
        TutorialLayout::Canvas("Canvas_Tutorial_Camera", TutorialLayout::kCameraSortingOrder);
    platform::GameObject& screen =
        TutorialLayout::Canvas("Canvas_Tutorial", TutorialLayout::kScreenSortingOrder);
    link.objCanvas_Camera = camera;
    link.objCanvas_ = screen;
    link.objBlock_Cam = TutorialLayout::Blocker("objBlock_Cam", camera);
    link.objBlock = TutorialLayout::Blocker("objBlock", screen);
    // One hand serves both canvases. It is created under the camera's, and Run passes the canvas
    // it needs with each placement.
    link.tutotialHand = TutorialLayout::Hand(camera);

    WireBottomBar(link, lobby);
    BuildTopItems(link, lobby);
    // The screen canvas, not the camera's, is the fallback parent, so it has to exist before any
    // anchor is placed.
    Anchors anchors(link, screen);
    PlaceLobbyAnchors(anchors, lobby);
    PlaceMapAnchors(anchors, lobby);
    PlaceCampAnchors(link, anchors, lobby);
    object.SetActive(true);
}
