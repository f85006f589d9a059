/*
 * Builds the recruiting panel's object tree in code and wires it to its components. Register hands
 * BuildPanel to the template registry; BuildPanel then lays out the top bar, the search buttons,
 * the row of slots through BuildSlot and the stats popup through BuildPlayerInfo, which adds its
 * confirmation. Each builder creates objects, stores references to them in the component's fields
 * and binds button clicks to that component's methods. The panel and the popup are linked to each
 * other only at the end of BuildPanel, once both exist.
 */
#include "camp/recruit/RecruitLayout.h"

#include <string>
#include <utility>

#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/PanelSearchSlot.h"
#include "camp/recruit/PanelSearch_Compare.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "camp/widgets/SurvivorSheetLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using camp::PanelSearch;
using camp::PanelSearch_PlayerInfo;
using camp::PanelSearchSlot;

// Tiers count from 1 to this number, and BuildSlot makes one first-reveal effect for each.
constexpr int kTierCount = 5;

// Switches the object off and hands the same object back, so a creation can be wrapped in place
// inside an assignment or an argument.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A currency icon pair (caps, bullets) beside a price.
void Currency(platform::GameObject& parent, platform::Ref<platform::GameObject>& cap,
              platform::Ref<platform::GameObject>& bullet, float x, float y) {
    // Both icons take the same spot, so just one may be on at a time. The pair starts with caps on
    // and bullets off, and RecruitView::WritePrice sets both icons of a pair together.
    cap = L::Image("objCap", parent, {32.f, 32.f}, {x, y}, "icon_cap").gameObject();
    bullet = Hidden(L::Image("objBullet", parent, {32.f, 32.f}, {x, y}, "icon_bullet").gameObject());
}

// Builds one slot of the row and enters it in the panel. The price, its icons and the effects hang
// on the slot object itself and not on its "slots" group, so switching that group off hides the
// card alone.
void BuildSlot(platform::GameObject& parent, int index, PanelSearch& panel) {
    // The step equals the slot width, so neighbours touch without overlapping. Index 0 stands at
    // -650 and index 5 at -650 + 260 * 5 = 650, which centres six slots on the row.
    const float x = -650.f + 260.f * static_cast<float>(index);
    platform::GameObject& object =
        L::Group("PanelSearchSlot" + std::to_string(index), parent, {260.f, 420.f}, {x, 0.f});
    PanelSearchSlot& slot = object.AddComponent<PanelSearchSlot>();
    L::Bind(L::Button("button", object, {260.f, 420.f}), slot, &PanelSearchSlot::ClickPlayerItem);
    platform::GameObject& content = Hidden(L::Group("slots", object, {260.f, 360.f}, {0.f, 30.f}));
    slot.slots = content;
    platform::GameObject& card = L::Group("CtrPlayerCard", content, {260.f, 360.f});
    CampWidgetTemplates::BuildPlayerCard(card);
    // The card is only the slot's face: a touch on it goes through to the slot's button beneath.
    for (platform::Graphic* graphic : card.GetComponentsInChildren<platform::Graphic>(true)) {
        graphic->raycastTarget(false);
    }
    // Looked up only after BuildPlayerCard has filled the card, since the bare group made above
    // carries no card component.
    slot.ctrPlayerCard = card.GetComponent<::CtrPlayerCard>();
    slot.textCost = L::Text("textCost", object, {120.f, 40.f}, {20.f, -190.f});
    Currency(object, slot.objCap, slot.objBullet, -60.f, -190.f);
    // The list counts from 0 while tiers count from 1, so the effect of tier 3 is at index 2.
    // Filling the list in tier order is what keeps that mapping.
    for (int tier = 1; tier <= kTierCount; ++tier) {
        slot.fxFirst.emplace_back(Hidden(L::Group("fxFirst" + std::to_string(tier), object, {260.f, 420.f})));
    }
    slot.legendFx = Hidden(L::Group("legendFx", object, {260.f, 420.f}));
    platform::Image& frame = L::Image("legendFrame", object, {270.f, 430.f}, {}, "survivor_frame");
    // At 270 by 430 the frame reaches 5 units past the 260 by 420 button on every side. If it took
    // touches, it would catch those meant for this slot's button and for the edge of the next
    // slot.
    frame.raycastTarget(false);
    frame.gameObject().SetActive(false);
    slot.legendFrame = frame;
    slot.panelSearch = panel;
    // The same index sets the slot's place in the row and in the panel's array, so array order is
    // left to right.
    panel._PanelSearchSlot[static_cast<std::size_t>(index)] = slot;
}

// Adds the hire confirmation to the popup, hidden until asked for. It has its own price text and
// icon pair apart from those on the buy button, so a price has to be written to both sets.
void BuildConfirmation(platform::GameObject& root, PanelSearch_PlayerInfo& popup) {
    platform::GameObject& confirm = Hidden(L::Group("objPopup", root, {600.f, 300.f}));
    popup.objPopup = confirm;
    popup.text_cost_popup = L::Text("text_cost_popup", confirm, {120.f, 40.f}, {20.f, 40.f});
    Currency(confirm, popup.objCap_Popup, popup.objBullet_Popup, -60.f, 40.f);
    L::Bind(L::Button("buttonBuy", confirm, {200.f, 80.f}, {-120.f, -80.f}), popup,
            &PanelSearch_PlayerInfo::ClickBuyPopup);
    L::Bind(L::Button("buttonCancel", confirm, {200.f, 80.f}, {120.f, -80.f}), popup,
            &PanelSearch_PlayerInfo::ClickClosePopup);
}

}  // namespace

// Leaves popup.panelSearch unset, because only the caller knows the search panel; BuildPanel fills
// it in from the returned reference.
camp::PanelSearch_PlayerInfo& RecruitLayout::BuildPlayerInfo(platform::GameObject& parent) {
    platform::GameObject& root = Hidden(L::Group("PanelSearch_PlayerInfo", parent, {1200.f, 800.f}));
    PanelSearch_PlayerInfo& popup = root.AddComponent<PanelSearch_PlayerInfo>();
    SurvivorSheetLayout::Build(root, popup, RecruitLayout::kSkillRows);
    // The buy button, its price and its icons share this group, so switching objBuyButton off
    // removes them together when the popup shows an owned survivor.
    platform::GameObject& buy = L::Group("objBuy", root, {300.f, 90.f}, {400.f, -340.f});
    popup.objBuyButton = buy;
    L::Bind(L::Button("buttonBuy", buy, {300.f, 90.f}), popup, &PanelSearch_PlayerInfo::ClickBuyPlayer);
    popup.text_Cost = L::Text("text_Cost", buy, {120.f, 40.f}, {20.f, 0.f});
    Currency(buy, popup.objCap, popup.objBullet, -60.f, 0.f);
    L::Bind(L::Button("buttonClose", root, {80.f, 80.f}, {560.f, 360.f}), popup,
            &PanelSearch_PlayerInfo::ClickClose);
    L::Bind(L::Button("buttonCompare", root, {200.f, 80.f}, {-420.f, -200.f}), popup,
            &PanelSearch_PlayerInfo::ClickCompare);
    L::Bind(L::Button("buttonAddSlot", root, {200.f, 80.f}, {-420.f, -300.f}), popup,
            &PanelSearch_PlayerInfo::ShowPopupAddSlot);
    // The comparison is a child of the parent, not of the popup's root, so hiding the popup does
    // not hide it and it must be switched on its own.
    platform::GameObject& compare = Hidden(L::Group("PanelSearch_Compare", parent, {1200.f, 800.f}));
    compare.AddComponent<camp::PanelSearch_Compare>();
    popup.objPanelCompare = compare;
    BuildConfirmation(root, popup);
    return popup;
}

// Passes the builder along without building anything; the panel comes into being when the registry
// runs BuildPanel on a root object.
void RecruitLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(::PanelSearch::kTemplate), &BuildPanel);
}

void RecruitLayout::BuildPanel(platform::GameObject& root) {
    // Built hidden: the lobby's swipe shows it, and its showing fills it.
    root.SetActive(false);
    root.transform().sizeDelta(L::kCover);
    camp::PanelSearch& panel = root.AddComponent<camp::PanelSearch>();
    platform::GameObject& bar = L::Group("topBar", root, {1920.f, 120.f}, {0.f, 70.f});
    panel.topBar = bar;
    panel.textBulletCount = L::Text("textBulletCount", bar, {160.f, 40.f}, {300.f, 0.f});
    panel.textCapCount = L::Text("textCapCount", bar, {160.f, 40.f}, {500.f, 0.f});
    L::Bind(L::Button("buttonBulletStore", bar, {40.f, 40.f}, {400.f, 0.f}), panel,
            &camp::PanelSearch::ClickBulletStore);
    platform::GameObject& buttons = L::Group("buttonCanvasGroup", root, {1920.f, 900.f});
    platform::CanvasGroup& group = buttons.AddComponent<platform::CanvasGroup>();
    // The back and search buttons, the countdown and the caption all sit under this group, so its
    // alpha fades them as one. It starts at 0, fully transparent, while the top bar and the slots
    // stay outside it.
    group.alpha(0.f);
    panel.buttonCanvasGroup = group;
    panel.buttonBack = L::Bind(L::Button("buttonBack", buttons, {100.f, 100.f}, {-880.f, 400.f}), panel,
                               &camp::PanelSearch::ClosePanel)
                           .gameObject();
    platform::GameObject& search = L::Bind(L::Button("buttonSearch", buttons, {300.f, 100.f}, {0.f, -380.f}),
                                           panel, &camp::PanelSearch::Search)
                                       .gameObject();
    panel.buttonSearch = search;
    panel.fxButton = L::Group("fxButton", search, {300.f, 100.f});
    // The price is a child of the search button, as is the effect above, so both go with the
    // button when it is hidden or moved.
    platform::GameObject& price = Hidden(L::Group("objBulletCount", search, {120.f, 40.f}, {0.f, -60.f}));
    panel.objBulletCount = price;
    panel.textNeedBulletCount = L::Text("textNeedBulletCount", price, {120.f, 40.f}, {}, "100");
    platform::GameObject& countdown = Hidden(L::Group("leftTime", buttons, {200.f, 40.f}, {300.f, -380.f}));
    panel.textLeftTime = L::Text("textLeftTime", countdown, {200.f, 40.f});
    platform::Text& caption = L::Text("textSearching", buttons, {400.f, 60.f}, {0.f, 300.f}, "Searching...");
    caption.gameObject().SetActive(false);
    panel.textSearching = caption;
    platform::GameObject& slots = L::Group("slots", root, {1600.f, 420.f});
    // The panel must exist before this loop, because each slot keeps a reference to it and is
    // stored in its array.
    for (int index = 0; index < RecruitRules::kSlotCount; ++index) {
        BuildSlot(slots, index, panel);
    }
    // Built after the slots, so the popup and the comparison come later among the root's children.
    PanelSearch_PlayerInfo& popup = BuildPlayerInfo(root);
    popup.panelSearch = panel;
    panel.panelDetailInfo = popup;
}
