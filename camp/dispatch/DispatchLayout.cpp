/*
 * Builds the dispatch board's object tree in code and wires its components together. BuildBoard is
 * the entry point: it creates the board, then the finish popup and the result, because each entry
 * built after them receives both, and last the cancel popup and the squad choice. Survivor entries
 * aren't built with the board; Register names a template that CtrDispatchReady instantiates per
 * survivor. Views that appear on demand go through Hidden, so they start inactive, and the arrays
 * filled here rely on their index being the mode or the weapon type.
 */
#include "camp/dispatch/DispatchLayout.h"

#include <string>
#include <utility>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/CtrDispatchReady.h"
#include "camp/dispatch/CtrDispatchResult.h"
#include "camp/dispatch/DispatchRunningLayout.h"
#include "camp/dispatch/IconAni_Dispatch.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Ready.h"
#include "camp/dispatch/PanelDispatch_Item_Wait.h"
#include "camp/dispatch/PanelDispatch_Ready_PlayerItem.h"
#include "camp/dispatch/Popup_Dispatch_Finish.h"
#include "camp/dispatch/ResourceItem_Card.h"
#include "camp/dispatch/WeaponItem_DispatchReady.h"
#include "camp/manage/CtrCampTopbar.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

// A short local name for the public helper, so the builders in this namespace can wrap calls
// without the class name.
platform::GameObject& Hidden(platform::GameObject& object) {
    return DispatchLayout::Hidden(object);
}

// Appends the number without a separator: "star" and 2 give "star2". Object names and sprite names
// both rely on this form.
std::string Numbered(std::string_view name, int k) {
    return std::string(name) + std::to_string(k);
}

void BuildWaitView(platform::GameObject& view, PanelDispatch_Item& entry) {
    PanelDispatch_Item_Wait& wait = view.AddComponent<PanelDispatch_Item_Wait>();
    // The view points back to its entry, through which it can reach the entry's record.
    wait.ctrDisPatchItem = entry;
    wait.textWaitTime = L::Text("textWaitTime", view, {240.f, 50.f}, {0.f, 0.f}, "00:00:00");
    platform::Image& icon = L::Image("imgIcon", view, {80.f, 80.f}, {0.f, 80.f}, "dispatch_icon_0");
    IconAni_Dispatch& animation = icon.gameObject().AddComponent<IconAni_Dispatch>();
    animation.imgIcon = icon;
    // The frames are added in playing order from dispatch_icon_0, the picture the image already
    // starts with.
    for (int k = 0; k < 4; ++k) {
        animation.spriteIcons.push_back(platform::Sprite{Numbered("dispatch_icon_", k)});
    }
}

void BuildReadyView(platform::GameObject& view, PanelDispatch_Item& entry) {
    PanelDispatch_Item_Ready& ready = view.AddComponent<PanelDispatch_Item_Ready>();
    ready.ctrDisPatchItem = entry;
    ready.textMapName = L::LocalizedText("textMapName", view, {300.f, 40.f}, {0.f, 150.f}, "");
    ready.textMapInfo = L::LocalizedText("textMapInfo", view, {300.f, 80.f}, {0.f, 100.f}, "");
    ready.textRateFail = L::Text("textRateFail", view, {140.f, 40.f}, {-80.f, 40.f});
    ready.textDispatchTime = L::Text("textDispatchTime", view, {140.f, 40.f}, {80.f, 40.f});
    platform::GameObject& stars = L::Group("stars", view, {300.f, 30.f}, {0.f, 0.f});
    for (int k = 0; k < DispatchLayout::kStars; ++k) {
        // Stars stand 40 apart from -120: the first at -120, the second at -80, the fourth at 0.
        // The list keeps them in that order, left to right.
        ready.objStars.emplace_back(
            L::Image(Numbered("star", k), stars, {30.f, 30.f}, {-120.f + 40.f * k, 0.f}, "icon_star")
                .gameObject());
    }
    // The loop index is the weapon type and also the place in both arrays, so block, icon and
    // count must use the same number. The blocks stand at -120, -40, 40 and 120.
    for (int type = 0; type < 4; ++type) {
        platform::GameObject& block =
            L::Group(Numbered("weapon", type), view, {70.f, 50.f}, {-120.f + 80.f * type, -50.f});
        ready.canvasGroupWeapons[static_cast<std::size_t>(type)] =
            block.AddComponent<platform::CanvasGroup>();
        L::Image("icon", block, {40.f, 40.f}, {-15.f, 0.f}, Numbered("icon_weapon_", type));
        ready.textCountWeapons[static_cast<std::size_t>(type)] =
            L::Text("textCount", block, {30.f, 40.f}, {20.f, 0.f});
    }
    platform::GameObject& loot = L::Group("rewardItems", view, {360.f, 60.f}, {0.f, -110.f});
    for (int k = 0; k < DispatchLayout::kPreviewCards; ++k) {
        // The preview uses the small cards without an amount: 56 wide at steps of 60, which leaves
        // 4 between neighbours.
        ready.rewardItems.emplace_back(
            DispatchLayout::BuildLootCard(loot, k, {-150.f + 60.f * k, 0.f}, false));
    }
    platform::Button& dispatch = L::Button("btnDispatch", view, {160.f, 60.f}, {-90.f, -180.f}, "파견");
    // This button calls the entry, since opening the squad choice concerns the whole entry; the
    // advert button below calls the ready view itself.
    L::Bind(dispatch, entry, &PanelDispatch_Item::ClickDispatchReady);
    platform::Button& advert = L::Button("btnResearchAd", view, {160.f, 60.f}, {90.f, -180.f});
    L::Bind(advert, ready, &PanelDispatch_Item_Ready::ClickDispatchResearch);
    ready.btnResearchAd = advert;
    // The result is dereferenced directly, so this relies on L::Button placing an Image on the
    // button's own object.
    ready.imgResearchAd = *advert.gameObject().GetComponent<platform::Image>();
}

// Entries are 360 wide at steps of 370, so 10 stays free between them: index 0 stands at -740,
// index 2 in the middle at 0. The popup and the result are shared by all entries and only passed
// on.
void BuildEntry(platform::GameObject& list, int index, CtrDispatch& board, Popup_Dispatch_Finish& popup,
                CtrDispatchResult& result) {
    platform::GameObject& object =
        L::Group(Numbered("PanelDispatch_Item", index), list, {360.f, 420.f}, {-740.f + 370.f * index, 0.f});
    PanelDispatch_Item& entry = object.AddComponent<PanelDispatch_Item>();
    entry.ctrDisPatch = board;
    platform::Image& background = L::Image("imgBG", object, {360.f, 420.f}, {}, "dispatch_bg_0");
    // The background takes no pointer hits; it is decoration behind the three views.
    background.raycastTarget(false);
    entry.imgBG = background;
    entry.spriteBGs = {platform::Sprite{"dispatch_bg_0"}, platform::Sprite{"dispatch_bg_1"}};
    platform::GameObject& wait = Hidden(L::Group("objMode0", object, {360.f, 420.f}));
    platform::GameObject& ready = Hidden(L::Group("objMode1", object, {360.f, 420.f}));
    platform::GameObject& running = Hidden(L::Group("objMode2", object, {360.f, 420.f}));
    // The place in this list is the mode: 0 waits, 1 is ready, 2 is running. All three cover the
    // same area and start hidden, so reordering them would show the wrong view.
    entry.objMode = {wait, ready, running};
    BuildWaitView(wait, entry);
    BuildReadyView(ready, entry);
    DispatchRunningLayout::BuildRunningView(running, entry, popup, result);
    // Appended as the entries are built, so the place in board.items equals the index given here.
    board.items.emplace_back(entry);
}

void BuildCancel(platform::GameObject& view, CtrDispatch& board) {
    // Attached to the view and not to an entry, so one popup serves the whole board.
    platform::GameObject& popup = Hidden(L::Group("objCancel", view, L::kCover));
    L::Image("dim", popup, L::kCover, {}, "popup_dim");
    L::LocalizedText("textCancel", popup, {600.f, 120.f}, {0.f, 60.f}, "파견을 취소하시겠습니까?");
    // Confirming is what cancels the mission. The other button, although its label also reads as
    // cancel, only calls ClickDispatchCancelClose.
    L::Bind(L::Button("btnConfirm", popup, {200.f, 70.f}, {-120.f, -80.f}, "확인"), board,
            &CtrDispatch::ClickDispatchCancel);
    L::Bind(L::Button("btnClose", popup, {200.f, 70.f}, {120.f, -80.f}, "취소"), board,
            &CtrDispatch::ClickDispatchCancelClose);
    board.objCancel = popup;
}

// One block has three faces stacked on the same spot, all hidden at first. Blocks are 160 wide at
// steps of 160, so they touch: types 0 to 3 stand at -240, -80, 80 and 240.
void BuildNeedBlock(platform::GameObject& parent, int type, CtrDispatchReady& view) {
    platform::GameObject& object = L::Group(Numbered("WeaponItem_DispatchReady", type), parent, {160.f, 80.f},
                                            {-240.f + 160.f * type, 0.f});
    WeaponItem_DispatchReady& block = object.AddComponent<WeaponItem_DispatchReady>();
    platform::GameObject& empty = Hidden(L::Group("objEmpty", object, {160.f, 80.f}));
    platform::GameObject& open = Hidden(L::Group("objDefault", object, {160.f, 80.f}));
    platform::GameObject& met = Hidden(L::Group("objComplete", object, {160.f, 80.f}));
    block.objEmpty = empty;
    block.objDefault = open;
    block.objComplete = met;
    // The empty face has only the current count and no need. Text objects in different faces share
    // names, so the block has to use these references rather than look them up by name.
    block.textCount_CurrentPlayer_Empty = L::Text("textCount_CurrentPlayer", empty, {60.f, 40.f});
    block.textCount_NeedPlayer = L::Text("textCount_NeedPlayer", open, {60.f, 40.f}, {40.f, 0.f});
    block.textCount_CurrentPlayer = L::Text("textCount_CurrentPlayer", open, {60.f, 40.f}, {-40.f, 0.f});
    block.textCount_NeedPlayer_Complete = L::Text("textCount_NeedPlayer", met, {60.f, 40.f}, {40.f, 0.f});
    block.textCount_CurrentPlayer_Complete =
        L::Text("textCount_CurrentPlayer", met, {60.f, 40.f}, {-40.f, 0.f});
    // CtrDispatchReady indexes this array by weapon type when it hands out needs and counts, so
    // the place must be the type.
    view.weaponInfos[static_cast<std::size_t>(type)] = block;
}

void BuildSquadChoice(platform::GameObject& view, CtrDispatch& board) {
    // Starts both hidden and at the board's outer x position, so showing it takes activating it as
    // well as moving it in.
    platform::GameObject& object =
        Hidden(L::Group("panelReady", view, {1920.f, 900.f}, {CtrDispatch::kReadyOutX, 0.f}));
    CtrDispatchReady& ready = object.AddComponent<CtrDispatchReady>();
    ready.ctrDispatch = board;
    // The scrolling list: a viewport dragged sideways over the row of entries.
    platform::GameObject& viewport = L::Group("scrollPlayers", object, {1800.f, 420.f}, {0.f, 120.f});
    platform::ScrollView& scroll = viewport.AddComponent<platform::ScrollView>();
    scroll.vertical(false);
    platform::GameObject& contents = L::Group("tfContents", viewport, {1800.f, 420.f});
    // The moving part is the child, which CtrDispatchReady::SetData also fills with entries; the
    // viewport itself stays in place.
    scroll.content(&contents);
    ready.tfContents = contents;
    platform::GameObject& needs = L::Group("weaponInfos", object, {700.f, 80.f}, {-400.f, -250.f});
    for (int type = 0; type < 4; ++type) {
        BuildNeedBlock(needs, type, ready);
    }
    ready.textRateFail = L::Text("textRateFail", object, {160.f, 40.f}, {300.f, -230.f});
    ready.textDispatchTime = L::Text("textDispatchTime", object, {160.f, 40.f}, {300.f, -280.f});
    platform::Button& start = L::Button("btnDispatch", object, {240.f, 80.f}, {700.f, -260.f}, "파견 시작");
    L::Bind(start, ready, &CtrDispatchReady::ClickDispatch);
    // The button stays hidden until UpdatePlayerWeaponCount finds every need met. The click is
    // bound once here and survives the hiding and showing.
    ready.objDispatchButton = Hidden(start.gameObject());
    board.panelReady = ready;
}

}  // namespace

// Returns the object it was given, so a creating call can be wrapped and its result still assigned
// or stored in one expression.
platform::GameObject& DispatchLayout::Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A counted card is 100 wide with a 94 picture and its amount centred on the lower edge at y -50.
// An uncounted one is 56 with a 50 picture, and its textCount stays unset, so users of the card
// must allow for that.
ResourceItem_Card& DispatchLayout::BuildLootCard(platform::GameObject& parent, int k, platform::Vector2 at,
                                                 bool counted) {
    const platform::Vector2 size = counted ? platform::Vector2{100.f, 100.f} : platform::Vector2{56.f, 56.f};
    platform::GameObject& object = L::Group(Numbered("ResourceItem_Card", k), parent, size, at);
    ResourceItem_Card& card = object.AddComponent<ResourceItem_Card>();
    platform::Image& picture = L::Image("imgResource", object, {size.x - 6.f, size.y - 6.f});
    // Hidden until the card is given an item, so a fresh card shows no picture.
    picture.gameObject().SetActive(false);
    card.imgResource = picture;
    for (int number = 0; number < kLootPictures; ++number) {
        // Place n of the list holds icon_loot_n, so a picture number can serve as the index.
        card.spriteItem.push_back(platform::Sprite{Numbered("icon_loot_", number)});
    }
    if (counted) {
        card.textCount = L::Text("textCount", object, {size.x, 30.f}, {0.f, -size.y / 2.f});
    }
    return card;
}

void DispatchLayout::Register(platform::TemplateRegistry& templates) {
    // Uses the constant that CtrDispatchReady::SetData instantiates by, so the two names can't
    // drift apart. Registration belongs before the first squad choice is filled.
    templates.Register(std::string(CtrDispatchReady::kPlayerItemTemplate), &BuildPlayerItem);
}

// Builds only the parts. The back reference, indexSlot and the survivor's data are set by
// CtrDispatchReady::SetData after instantiation. The width of 260 goes with kItemSpacing of 270,
// leaving 10 between entries; change them together.
void DispatchLayout::BuildPlayerItem(platform::GameObject& root) {
    root.transform().sizeDelta({260.f, 400.f});
    L::Image("bg", root, {260.f, 400.f}, {}, "dispatch_player_bg");
    root.AddComponent<platform::Button>();
    platform::GameObject& card = L::Group("CtrPlayerCard", root, {260.f, 360.f}, {0.f, 20.f});
    CampWidgetTemplates::BuildPlayerCard(card);
    PanelDispatch_Ready_PlayerItem& entry = root.AddComponent<PanelDispatch_Ready_PlayerItem>();
    // Works only after BuildPlayerCard, which is expected to put the CtrPlayerCard on this very
    // object.
    entry.ctrPlayerCard = card.GetComponent<::CtrPlayerCard>();
    // The group sits on the card, not on the root, so dimming it leaves the background and the
    // four marks as they are.
    entry.cardGroup = card.AddComponent<platform::CanvasGroup>();
    entry.objInfection =
        Hidden(L::Image("objInfection", root, {60.f, 60.f}, {-90.f, 160.f}, "mark_infection").gameObject());
    entry.objSelected =
        Hidden(L::Image("objSelected", root, {260.f, 400.f}, {}, "mark_selected").gameObject());
    entry.objDispatch =
        Hidden(L::Image("objDispatch", root, {120.f, 50.f}, {0.f, -170.f}, "mark_dispatch").gameObject());
    entry.objLeaderMark =
        Hidden(L::Image("objLeaderMark", root, {60.f, 60.f}, {90.f, 160.f}, "mark_leader").gameObject());
}

void DispatchLayout::BuildBoard(platform::GameObject& view, platform::GameObject* leftColumn,
                                CtrCampTopbar& bar) {
    CtrDispatch& board = view.AddComponent<CtrDispatch>();
    board._CtrCampTopbar = bar;
    // The left column is optional; without it leftTapPanel stays empty.
    if (leftColumn != nullptr) {
        board.leftTapPanel = *leftColumn;
    }
    platform::GameObject& panel = L::Group("board", view, {1920.f, 900.f});
    board.panelDispatch = panel;
    platform::GameObject& list = L::Group("items", panel, {1880.f, 440.f}, {0.f, 80.f});
    DispatchRunningLayout::BuildLevelPanel(panel);
    // Popup and result hang on the view, beside the panel, so hiding the panel doesn't hide them.
    // Both must exist before the loop, which passes them to each entry.
    Popup_Dispatch_Finish& popup = DispatchRunningLayout::BuildFinishPopup(view);
    CtrDispatchResult& result = DispatchRunningLayout::BuildResult(view);
    for (int k = 0; k < kEntries; ++k) {
        BuildEntry(list, k, board, popup, result);
    }
    L::Bind(L::Button("btnResearchAll", panel, {300.f, 80.f}, {0.f, -300.f}, "전체 새로고침"), board,
            &CtrDispatch::ClickDispatchSearch_Again);
    BuildCancel(view, board);
    BuildSquadChoice(view, board);
    // The back button belongs to the top bar and may be missing, or lack a Button; then nothing is
    // bound. It calls the same ClickBackDispatch that CtrDispatchReady calls after a start.
    if (platform::GameObject* back = bar.buttonBackDispatch.get()) {
        if (platform::Button* button = back->GetComponent<platform::Button>()) {
            L::Bind(*button, board, &CtrDispatch::ClickBackDispatch);
        }
    }
}

}  // namespace camp
