/*
 * Builds the lobby's menus and small popups in code: it creates the objects, places them, binds
 * their buttons and hands the widgets to the components that drive them. Work arrives in two ways.
 * Register stores builder functions under template names, and such a builder fills the root it is
 * given. Build and BuildPanels instead add to a lobby that already stands, skipping a part whose
 * anchor object is unset; BuildPanels also stores its results in the LobbyController. Positions
 * are offsets from the parent's centre, and later siblings draw over earlier ones, so the order of
 * creation matters.
 */
#include "title_lobby/lobby/menu/LobbyMenuLayout.h"

#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/menu/BtnSearchPlayer.h"
#include "title_lobby/lobby/menu/HiddenMenu.h"
#include "title_lobby/lobby/menu/LobbyUIBottom.h"
#include "title_lobby/lobby/menu/PanelHelp.h"
#include "title_lobby/lobby/menu/PanelLobbyWarring.h"
#include "title_lobby/lobby/popups/PanelLevelUpGroup.h"
#include "title_lobby/lobby/popups/PanelLevelUpGroupAnimation.h"
#include "title_lobby/lobby/popups/PanelMoreCap.h"
#include "title_lobby/lobby/popups/PanelQuit.h"
#include "title_lobby/lobby/popups/PopupAddSlot.h"
#include "title_lobby/lobby/popups/PopupMoreSlot_PlayerAdd.h"
#include "title_lobby/lobby/popups/PopupPlayerExile.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// Returns the image because some dims are faded later: the level-up and help templates start
// theirs at alpha 0 and keep the reference, while Body leaves its dim at a fixed 0.6.
platform::Image& Dim(std::string name, platform::GameObject& root, float alpha) {
    platform::Image& dim = L::Image(std::move(name), root, L::kCover);
    dim.color(platform::Color::black().WithAlpha(alpha));
    return dim;
}

// Creates the dim before the popup image so that the popup lies over it. Callers put their content
// into the returned object, which makes it a child of the popup image, and add their component to
// the root.
platform::GameObject& Body(platform::GameObject& root, platform::Vector2 size) {
    root.transform().sizeDelta(L::kCover);
    Dim("blackDim", root, 0.6f);
    return L::Image("popup", root, size).gameObject();
}

// The quit panel's object exists already and its active state is left alone; only the component,
// the question and the two buttons are added.
void BuildQuit(platform::GameObject& quit) {
    PanelQuit& panel = quit.AddComponent<PanelQuit>();
    L::LocalizedText("textQuit", quit, {700.f, 120.f}, {0.f, 80.f}, "게임을 종료하시겠습니까?");
    L::Bind(L::Button("btnQuit", quit, {240.f, 90.f}, {-150.f, -120.f}, "확인"), panel,
            &PanelQuit::ClickQuit);
    L::Bind(L::Button("btnCancel", quit, {240.f, 90.f}, {150.f, -120.f}, "취소"), panel,
            &PanelQuit::ClickCancel);
}

// The root goes inactive before the component is added, so the popup stays out of sight while its
// references are wired. It is returned still inactive, and whoever offers the slot has to activate
// it.
PopupAddSlot& BuildAddSlot(platform::GameObject& parent) {
    platform::GameObject& root = L::Group("PopupAddSlot", parent, L::kCover);
    root.SetActive(false);
    platform::GameObject& body = Body(root, {700.f, 450.f});
    PopupAddSlot& popup = root.AddComponent<PopupAddSlot>();
    popup.textCost = L::Text("textCost", body, {200.f, 60.f}, {40.f, 0.f});
    L::Image("iconCap", body, {50.f, 50.f}, {-80.f, 0.f});
    L::Bind(L::Button("btnAddSlot", body, {240.f, 90.f}, {0.f, -150.f}, "확인"), popup,
            &PopupAddSlot::ClickAddSlot);
    L::Bind(L::Button("btnClose", body, {80.f, 80.f}, {320.f, 190.f}), popup, &PopupAddSlot::ClickClose);
    return popup;
}

PopupMoreSlot_PlayerAdd& BuildMoreSlot(platform::GameObject& parent) {
    platform::GameObject& root = L::Group("PopupMoreSlot_PlayerAdd", parent, L::kCover);
    root.SetActive(false);
    platform::GameObject& body = Body(root, {700.f, 450.f});
    PopupMoreSlot_PlayerAdd& popup = root.AddComponent<PopupMoreSlot_PlayerAdd>();
    // Both currency icons stand at the same spot left of the cost, so they would cover each other
    // if shown together.
    popup.objBullet = L::Image("objBullet", body, {50.f, 50.f}, {-80.f, 0.f}).gameObject();
    popup.objCap = L::Image("objCap", body, {50.f, 50.f}, {-80.f, 0.f}).gameObject();
    popup.textCost = L::Text("textCost", body, {200.f, 60.f}, {40.f, 0.f});
    L::Bind(L::Button("btnAddSlot", body, {240.f, 90.f}, {0.f, -150.f}, "확인"), popup,
            &PopupMoreSlot_PlayerAdd::ClickAddSlot);
    L::Bind(L::Button("btnClose", body, {80.f, 80.f}, {320.f, 190.f}), popup,
            &PopupMoreSlot_PlayerAdd::ClickClose);
    return popup;
}

// The bar's buttons stand already (with the badges on them): they now go through the bar's handlers.
template <class Owner>
void Rebind(platform::GameObject& bar, std::string_view name, Owner& owner, void (Owner::*handler)()) {
    if (platform::Button* button = platform::UiQuery::Find<platform::Button>(bar, name)) {
        // The button may already carry a listener. Without clearing it, one press would run the
        // old handler as well as the new one.
        button->onClick.RemoveAllListeners();
        L::Bind(*button, owner, handler);
    }
}

void BuildBottomBar(platform::GameObject& bar) {
    LobbyUIBottom& bottom = bar.AddComponent<LobbyUIBottom>();
    // Object names on the bar paired with their handlers; a name the bar lacks is skipped by
    // Rebind. Note that btnMap goes to OnClickSearch, which opens the map, while btnSearch belongs
    // to BtnSearchPlayer and is bound separately below.
    const std::pair<std::string_view, void (LobbyUIBottom::*)()> buttons[] = {
        {"btnAgit", &LobbyUIBottom::OnClickAgit},         {"btnSurvivor", &LobbyUIBottom::OnClickSurvivor},
        {"btnBook", &LobbyUIBottom::OnClickBook},         {"btnDispatch", &LobbyUIBottom::OnClickDispatch},
        {"btnStore", &LobbyUIBottom::OnClickStore},       {"btnMap", &LobbyUIBottom::OnClickSearch},
        {"btnArcade", &LobbyUIBottom::OnClickArcadeMode},
    };
    for (const auto& [name, handler] : buttons) {
        Rebind(bar, name, bottom, handler);
    }
    BtnSearchPlayer& search = bar.AddComponent<BtnSearchPlayer>();
    Rebind(bar, "btnSearch", search, &BtnSearchPlayer::ClickPlayerSearch);
#ifdef CAMPZ_DEBUG_OPTIONS
    L::Bind(L::Button("btnNewDay", bar, {120.f, 60.f}, {900.f, 60.f}, "New Day"), search,
            &BtnSearchPlayer::ClickNewDay);
#endif
}

// One row of the side menu. The button string becomes the object's name, and a null badge means
// there is no dot to move, as for btnGiftBox.
struct Entry {
    const char* button;
    const char* badge;
    void (HiddenMenu::*click)();
};

// The row order is the order on screen, top to bottom. BuildSideMenu finds btnSpecialStore again
// by its name, so renaming that row means changing the lookup too.
constexpr Entry kEntries[] = {
    {"btnSpecialStore", "objHidden_Special", &HiddenMenu::ClickSpecialStore},
    {"btnSafeBox", "objHidden_Safebox", &HiddenMenu::ClickSafeBox},
    {"btnGiftBox", nullptr, &HiddenMenu::ClickGiftBox},
    {"btnRanking", "objHidden_Rank", &HiddenMenu::ClickRanking},
    {"btnMission", "objHidden_Mission", &HiddenMenu::ClickMission},
    {"btnRoulette", "objHidden_Spin", &HiddenMenu::ClickRoulette},
    {"btnMail", "objHidden_Mail", &HiddenMenu::ClickMail},
    {"btnSetting", "objHidden_Setting", &HiddenMenu::ClickSetting},
};

// The badge dot the badge layout left on the canvas moves onto what it marks.
void MoveBadge(platform::GameObject& canvas, const char* badge, platform::GameObject& onto) {
    // A dot that is not under SideMenu is skipped. Once moved it has left that path, so a second
    // call for the same badge finds nothing.
    if (platform::GameObject* dot = canvas.FindChild(std::string("SideMenu/") + badge)) {
        dot->SetParent(&onto, false);
    }
}

// The edge group's centre is at -960 + 300 / 2 = -810, so it spans -960 to -660. The menu is its
// child, which makes the menu's own x 0 when open and -240 when closed. Closed, 300 - 240 = 60
// units stay in view, exactly the width of the handle; change kWidth, kClosedX and the handle's
// size together.
void BuildSideMenu(platform::GameObject& canvas) {
    // The menu's open place is the left edge; closed, only its handle shows.
    platform::GameObject& edge = L::Group("HiddenMenuEdge", canvas, {HiddenMenu::kWidth, 700.f},
                                          {-960.f + HiddenMenu::kWidth / 2.f, 0.f});
    platform::GameObject& root = L::Image("HiddenMenu", edge, {HiddenMenu::kWidth, 700.f}).gameObject();
    // The menu stays inactive until its entries, glow, stars and arrow are wired, and is activated
    // as the last step. Activating it earlier would let its component run with empty references.
    root.SetActive(false);
    HiddenMenu& menu = root.AddComponent<HiddenMenu>();
    // Entries are 70 high and 80 apart. The eight rows run from y 280 down to 280 - 7 * 80 = -280,
    // so the last one ends at -315, inside the menu's lower border at -350. A ninth would be
    // centred at -360 and stick out.
    float y = 280.f;
    for (const Entry& entry : kEntries) {
        platform::Button& button = L::Button(entry.button, root, {200.f, 70.f}, {-30.f, y});
        L::Bind(button, menu, entry.click);
        if (entry.badge != nullptr) {
            MoveBadge(canvas, entry.badge, button.gameObject());
        }
        y -= 80.f;
    }
    // The result is dereferenced without a check, so the loop above must have created a child with
    // this name.
    platform::GameObject& special = *root.FindChild("btnSpecialStore");
    platform::GameObject& glow = L::Image("specialBackglow", special, {120.f, 120.f}).gameObject();
    // The glow covers part of the store button. As a raycast target it would take presses meant
    // for the button; the stars and the arrow are excluded for the same reason.
    glow.GetComponent<platform::Image>()->raycastTarget(false);
    menu.specialBackglow = glow;
    // The stars stand at x -70, 0 and 70, and start at scale zero, so they are invisible until
    // something scales them up.
    for (std::size_t n = 0; n < HiddenMenu::kMostStars; ++n) {
        platform::Image& star = L::Image("specialStar" + std::to_string(n), special, {24.f, 24.f},
                                         {-70.f + 70.f * static_cast<float>(n), 30.f});
        star.raycastTarget(false);
        star.gameObject().transform().localScale({0.f, 0.f, 0.f});
        menu.specialStars.emplace_back(star.gameObject());
    }
    // Centred at 300 / 2 - 30 = 120 and 60 wide, the handle fills 90 to 150, the right end of the
    // menu. The entries end at -30 + 100 = 70 and so stay clear of it.
    platform::Button& handle =
        L::Button("btnHandle", root, {60.f, 140.f}, {HiddenMenu::kWidth / 2.f - 30.f, 0.f});
    L::Bind(handle, menu, &HiddenMenu::MenuOpenClose);
    menu.iconArrow = L::Image("iconArrow", handle.gameObject(), {30.f, 40.f});
    menu.iconArrow->raycastTarget(false);
    // This badge goes on the handle, the part that is still visible while the menu is closed.
    MoveBadge(canvas, "objHidden", handle.gameObject());
    root.SetActive(true);
}

// Hidden: the lobby shows it after a won battle or a group level-up, and it hides itself when done.
void BuildDayBanner(platform::GameObject& parent, LobbyController& lobby) {
    platform::GameObject& root = L::Group("panelLobbyWarring", parent, L::kCover);
    root.SetActive(false);
    PanelLobbyWarring& banner = root.AddComponent<PanelLobbyWarring>();
    // The group on the root covers the whole panel, so PlayWarnings can fade the dim, the day and
    // the toasts as one.
    banner.myCanvasGroup = root.AddComponent<platform::CanvasGroup>();
    platform::Image& blood = L::Image("bloodDim", root, L::kCover);
    blood.color(platform::Color{0.6f, 0.f, 0.f, 0.f});
    blood.raycastTarget(false);
    banner.bloodDim = blood;
    platform::GameObject& day = L::Image("dayObject", root, {1334.f, 160.f}, {0.f, 200.f}).gameObject();
    banner.dayObject = day;
    // The placeholder is filled by SuvivorDay through kDayParameter, so the name inside the braces
    // and that constant have to agree.
    banner.textDay = L::LocalizedText("textDay", day, {600.f, 100.f}, {}, "생존 {[leftday]}일째");
    platform::GameObject& toasts = L::Group("toasts", root, {900.f, 400.f}, {0.f, -150.f});
    banner.canvasGroupToast = toasts.AddComponent<platform::CanvasGroup>();
    // The row order is the toast index: 0 water, 1 food, 2 wall. PanelLobbyWarring shows its
    // toasts by these numbers, so reordering the rows would pair a warning with the wrong toast.
    const std::pair<const char*, platform::Ref<platform::LocalizedText> PanelLobbyWarring::*> texts[] = {
        {"toastWater", &PanelLobbyWarring::textWarning_Water},
        {"toastFood", &PanelLobbyWarring::textWarning_Food},
        {"toastWall", &PanelLobbyWarring::textWarning_Defence},
    };
    float y = 120.f;
    // The loop is bounded by objectToast but also indexes texts, so the table needs at least as
    // many rows as the array has places. Each label is stored through its member pointer, and
    // EvaluateWarnings chooses its term later.
    for (std::size_t n = 0; n < banner.objectToast.size(); ++n) {
        platform::GameObject& toast = L::Image(texts[n].first, toasts, {900.f, 100.f}, {0.f, y}).gameObject();
        banner.objectToast[n] = toast;
        banner.*texts[n].second = L::LocalizedText("text", toast, {850.f, 90.f}, {}, {});
        y -= 120.f;
    }
    lobby.panelLobbyWarring = root;
}

}  // namespace

// The keys are the popups' own kTemplate constants, so the code that asks for a popup and this
// registration share one name.
void LobbyMenuLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(PanelLevelUpGroup::kTemplate), &BuildLevelUpGroup);
    templates.Register(std::string(PanelMoreCap::kTemplate), &BuildMoreCap);
    templates.Register(std::string(PopupPlayerExile::kTemplate), &BuildPlayerExile);
    templates.Register(std::string(Popup_Move_BulletStore::kTemplate), &BuildMoveBulletStore);
    templates.Register(std::string(PanelHelp::kTemplate), &BuildHelp);
}

// The three parts are independent of each other. Nothing checks for an earlier build, so a second
// call would, for example, add a second side menu to the canvas.
void LobbyMenuLayout::Build(LobbyController& lobby, MgrPopupObject& popups) {
    if (platform::GameObject* bar = lobby.menuBottom.get()) {
        BuildBottomBar(*bar);
    }
    if (platform::GameObject* canvas = popups.canvasLobby.get()) {
        BuildSideMenu(*canvas);
    }
    if (platform::GameObject* quit = popups.objQuit.get()) {
        BuildQuit(*quit);
    }
}

void LobbyMenuLayout::BuildPanels(LobbyController& lobby) {
    if (platform::GameObject* panels = lobby.canvasPanels.get()) {
        lobby.popupAddSlot = BuildAddSlot(*panels);
        lobby.popupMoreSlot = BuildMoreSlot(*panels);
        BuildDayBanner(*panels, lobby);
        // The mission panel is not created here but looked for among the canvas's children. If
        // there is none, lobby.panelMission keeps its value; if there are several, the last one
        // wins.
        for (platform::GameObject* child : panels->children()) {
            if (PanelMission* missions = child->GetComponent<PanelMission>()) {
                lobby.panelMission = *missions;
            }
        }
    }
}

// Two components share this root: PanelLevelUpGroup holds the texts with the values,
// PanelLevelUpGroupAnimation the objects to animate. Both dims start at alpha 0, so the popup
// opens without darkening the lobby at once.
void LobbyMenuLayout::BuildLevelUpGroup(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PanelLevelUpGroup& panel = root.AddComponent<PanelLevelUpGroup>();
    PanelLevelUpGroupAnimation& animation = root.AddComponent<PanelLevelUpGroupAnimation>();
    animation.blackdim = Dim("blackdim", root, 0.f);
    animation.bluedim = L::Image("bluedim", root, L::kCover);
    animation.bluedim->color(platform::Color{0.2f, 0.4f, 1.f, 0.f});
    platform::GameObject& title = L::Group("textLevelup", root, {800.f, 120.f}, {0.f, 330.f});
    L::LocalizedText("text", title, {800.f, 120.f}, {}, "집단 레벨 업");
    animation.textLevelup = title;
    platform::Text& level = L::Text("textLevel", root, {300.f, 120.f}, {0.f, 200.f});
    // One label serves both components: the panel gets the text, the animation the object that
    // carries it.
    panel.textLevel = level;
    animation.textLevel = level.gameObject();
    platform::GameObject& middle = L::Group("groupMiddle", root, {1000.f, 300.f}, {0.f, 0.f});
    animation.groupMiddle = middle;
    panel.textWood_Old = L::Text("textWood_Old", middle, {200.f, 50.f}, {-150.f, 80.f});
    panel.textWood_New = L::Text("textWood_New", middle, {200.f, 50.f}, {150.f, 80.f});
    panel.textParts_Old = L::Text("textParts_Old", middle, {200.f, 50.f}, {-150.f, 0.f});
    panel.textParts_New = L::Text("textParts_New", middle, {200.f, 50.f}, {150.f, 0.f});
    panel.textCountBullet = L::Text("textCountBullet", middle, {200.f, 50.f}, {0.f, -80.f});
    platform::GameObject& bottom = L::Group("bottomText", root, {1000.f, 80.f}, {0.f, -220.f});
    // The group sits on the parent of the next-day text, so fading it takes that text along.
    animation.bottomText = bottom.AddComponent<platform::CanvasGroup>();
    panel.textNextDay =
        L::LocalizedText("textNextDay", bottom, {1000.f, 80.f}, {}, "다음 레벨까지 {[day]}일");
    platform::Button& done = L::Button("buttonDone", root, {260.f, 90.f}, {0.f, -350.f}, "확인");
    animation.buttonDone = done;
    animation.buttonDoneObject = done.gameObject();
}

// Of the five templates, this one alone switches its root off at the end; the others leave the
// active state as they received it.
void LobbyMenuLayout::BuildMoreCap(platform::GameObject& root) {
    platform::GameObject& body = Body(root, {700.f, 450.f});
    PanelMoreCap& popup = root.AddComponent<PanelMoreCap>();
    popup.textCapCount = L::Text("textCapCount", body, {200.f, 60.f}, {0.f, 60.f});
    popup.textCost = L::Text("textCost", body, {200.f, 60.f}, {0.f, -30.f});
    L::Bind(L::Button("btnBuy", body, {240.f, 90.f}, {-140.f, -150.f}, "구매"), popup,
            &PanelMoreCap::ClickBuy);
    L::Bind(L::Button("btnCancel", body, {240.f, 90.f}, {140.f, -150.f}, "취소"), popup,
            &PanelMoreCap::ClickCancel);
    // Shown by SetCapCount.
    root.SetActive(false);
}

// The component sits on the root, while the dim, the texts and both buttons lie under objDefault.
// Hiding that child therefore clears the popup from view and leaves the component active. Body
// sizes objDefault, so the root needs its own size here.
void LobbyMenuLayout::BuildPlayerExile(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    // The first child holds what hides on the exile.
    platform::GameObject& body = Body(L::Group("objDefault", root, L::kCover), {800.f, 550.f});
    PopupPlayerExile& popup = root.AddComponent<PopupPlayerExile>();
    popup.textExp = L::Text("textExp", body, {200.f, 50.f}, {-200.f, 60.f});
    popup.textParts = L::Text("textParts", body, {200.f, 50.f}, {200.f, 60.f});
    popup.textUpgradeItem01 = L::Text("textUpgradeItem01", body, {150.f, 50.f}, {-220.f, -40.f});
    popup.textUpgradeItem02 = L::Text("textUpgradeItem02", body, {150.f, 50.f}, {0.f, -40.f});
    popup.textUpgradeItem03 = L::Text("textUpgradeItem03", body, {150.f, 50.f}, {220.f, -40.f});
    L::Bind(L::Button("btnExile", body, {240.f, 90.f}, {-140.f, -200.f}, "추방"), popup,
            &PopupPlayerExile::ClickExile);
    L::Bind(L::Button("btnClose", body, {240.f, 90.f}, {140.f, -200.f}, "취소"), popup,
            &PopupPlayerExile::ClickClose);
}

void LobbyMenuLayout::BuildMoveBulletStore(platform::GameObject& root) {
    platform::GameObject& body = Body(root, {700.f, 400.f});
    Popup_Move_BulletStore& hint = root.AddComponent<Popup_Move_BulletStore>();
    L::LocalizedText("textInfo", body, {600.f, 150.f}, {0.f, 60.f},
                     std::string(Popup_Move_BulletStore::kNoBullets));
    L::Bind(L::Button("btnMove", body, {240.f, 90.f}, {-140.f, -120.f}, "상점"), hint,
            &Popup_Move_BulletStore::ClickMove);
    L::Bind(L::Button("btnClose", body, {240.f, 90.f}, {140.f, -120.f}, "닫기"), hint,
            &Popup_Move_BulletStore::ClickClose);
}

// Body is not used here because its dim is fixed at 0.6 and not returned. PanelHelp needs the
// reference to fade its dim from 0 to kDimAlpha.
void LobbyMenuLayout::BuildHelp(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PanelHelp& help = root.AddComponent<PanelHelp>();
    help.backDim = Dim("backDim", root, 0.f);
    platform::GameObject& body = L::Image("popup", root, {900.f, 600.f}).gameObject();
    help.popup = body;
    L::LocalizedText("textInfo", body, {800.f, 450.f}, {0.f, 0.f}, "도움말");
    L::Bind(L::Button("btnClose", body, {80.f, 80.f}, {420.f, 270.f}), help, &PanelHelp::ClickClose);
}
