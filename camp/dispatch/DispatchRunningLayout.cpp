/*
 * Builds four pieces of the dispatch tab as object trees and wires their texts, pictures and
 * buttons to the components that run them. BuildRunningView takes the finish popup and the result
 * panel by reference, so BuildFinishPopup and BuildResult have to run before it. Those two return
 * their component with its root still inactive, whereas BuildLevelPanel ends by showing its own
 * root. Cards and stars are placed by index arithmetic centred on their parent, so changing a
 * count also means changing the start offset.
 */
#include "camp/dispatch/DispatchRunningLayout.h"

#include <string>

#include "camp/dispatch/CtrDispatchResult.h"
#include "camp/dispatch/DispatchLayout.h"
#include "camp/dispatch/PanelDispatchInfo.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Search.h"
#include "camp/dispatch/Popup_Dispatch_Finish.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

// Returns the same object it is given, so it can wrap a creation call in one expression.
platform::GameObject& Hidden(platform::GameObject& object) {
    return DispatchLayout::Hidden(object);
}

::CtrPlayerCard& PlayerCard(platform::GameObject& parent, int k, platform::Vector2 size,
                            platform::Vector2 at) {
    // The index goes into the name so that siblings differ. BuildPlayerCard has to come before the
    // lookup, because the component pointer is dereferenced without a check.
    platform::GameObject& object = L::Group("CtrPlayerCard" + std::to_string(k), parent, size, at);
    CampWidgetTemplates::BuildPlayerCard(object);
    return *object.GetComponent<::CtrPlayerCard>();
}

}  // namespace

void DispatchRunningLayout::BuildRunningView(platform::GameObject& view, PanelDispatch_Item& entry,
                                             Popup_Dispatch_Finish& popup, CtrDispatchResult& result) {
    PanelDispatch_Item_Search& running = view.AddComponent<PanelDispatch_Item_Search>();
    running.ctrDisPatchItem = entry;
    running.popupFinish = popup;
    running.ctrDispatchResult = result;
    running.textMapName = L::LocalizedText("textMapName", view, {300.f, 40.f}, {0.f, 170.f}, "");
    platform::GameObject& stars = L::Group("stars", view, {300.f, 30.f}, {0.f, 130.f});
    // Star k sits at -120 + 40k, so seven stars run from -120 to 120, each 30 wide with a gap of
    // 10.
    for (int k = 0; k < DispatchLayout::kStars; ++k) {
        running.objStars.emplace_back(
            L::Image("star" + std::to_string(k), stars, {30.f, 30.f}, {-120.f + 40.f * k, 0.f}, "icon_star")
                .gameObject());
    }
    platform::GameObject& squad = L::Group("playerCards", view, {340.f, 70.f}, {0.f, 70.f});
    // Five cards, 64 wide, stand 68 apart from -136 to 136, which takes 336 of the group's 340
    // units.
    for (int k = 0; k < kSquadCards; ++k) {
        running.playerCards.emplace_back(PlayerCard(squad, k, {64.f, 64.f}, {-136.f + 68.f * k, 0.f}));
    }
    running.textCountPlayer =
        L::LocalizedText("textCountPlayer", view, {200.f, 30.f}, {0.f, 20.f}, "외 {[count]}명");
    // Starts inactive, so the unfilled {[count]} placeholder does not appear on screen.
    running.textCountPlayer->gameObject().SetActive(false);

    // objProcess and objFinish cover the same 360 by 200 area and both start inactive. They are
    // alternatives: showing both at once would lay the buttons of one over the other.
    platform::GameObject& process = Hidden(L::Group("objProcess", view, {360.f, 200.f}, {0.f, -100.f}));
    running.objProcess = process;
    running.textDispatchTime = L::Text("textDispatchTime", process, {240.f, 50.f}, {0.f, 60.f}, "00:00:00");
    platform::Button& finish =
        L::Button("btnFinishByBullet", process, {160.f, 60.f}, {-85.f, -40.f}, "즉시 완료");
    L::Bind(finish, running, &PanelDispatch_Item_Search::ClickFinishByBullet);
    // The price is a child of the button, so it moves and hides together with it.
    running.textPriceFinish = L::Text("textPriceFinish", finish.gameObject(), {100.f, 30.f}, {0.f, -20.f});
    L::Bind(L::Button("btnCancel", process, {160.f, 60.f}, {85.f, -40.f}, "파견 취소"), running,
            &PanelDispatch_Item_Search::ClickCancel);

    platform::GameObject& done = Hidden(L::Group("objFinish", view, {360.f, 200.f}, {0.f, -100.f}));
    running.objFinish = done;
    L::LocalizedText("textFinish", done, {300.f, 50.f}, {0.f, 60.f}, "파견 완료");
    L::Bind(L::Button("btnDispatchResult", done, {200.f, 60.f}, {0.f, -40.f}, "결과 보기"), running,
            &PanelDispatch_Item_Search::ClickDispatchResult);
}

Popup_Dispatch_Finish& DispatchRunningLayout::BuildFinishPopup(platform::GameObject& parent) {
    // The root is inactive before the component is added, and it stays so on return; whoever opens
    // the popup has to activate it.
    platform::GameObject& root = Hidden(L::Group("popupFinish", parent, L::kCover));
    Popup_Dispatch_Finish& popup = root.AddComponent<Popup_Dispatch_Finish>();
    L::Image("dim", root, L::kCover, {}, "popup_dim");
    L::LocalizedText("textInfo", root, {600.f, 80.f}, {0.f, 100.f}, "총알을 사용해 즉시 완료하시겠습니까?");
    popup.textPriceFinish = L::Text("textPriceFinish", root, {200.f, 50.f}, {0.f, 20.f});
    L::Bind(L::Button("btnFinish", root, {200.f, 70.f}, {-120.f, -80.f}, "확인"), popup,
            &Popup_Dispatch_Finish::ClickFinish);
    L::Bind(L::Button("btnClose", root, {200.f, 70.f}, {120.f, -80.f}, "취소"), popup,
            &Popup_Dispatch_Finish::ClickClose);
    return popup;
}

CtrDispatchResult& DispatchRunningLayout::BuildResult(platform::GameObject& parent) {
    platform::GameObject& root = Hidden(L::Group("panelResult", parent, L::kCover));
    CtrDispatchResult& result = root.AddComponent<CtrDispatchResult>();
    L::Image("dim", root, L::kCover, {}, "popup_dim");
    platform::GameObject& box = L::Group("popup", root, {1200.f, 800.f});
    L::LocalizedText("textTitle", box, {600.f, 60.f}, {0.f, 340.f}, "파견 결과");
    result.textExp = L::Text("textExp", box, {300.f, 50.f}, {0.f, 270.f}, "0");
    platform::GameObject& loot = L::Group("rewardItems", box, {700.f, 120.f}, {0.f, 150.f});
    // Card k sits at -240 + 120k, giving -240, -120, 0, 120 and 240. The last argument asks for
    // cards with an amount, since these show loot really gained.
    for (int k = 0; k < kLootCards; ++k) {
        result.rewardItems.emplace_back(
            DispatchLayout::BuildLootCard(loot, k, {-240.f + 120.f * k, 0.f}, true));
    }
    // objEmpty and objDefault share one 900 by 200 area and both start inactive, so just one of
    // them should be switched on for a given result.
    platform::GameObject& empty = Hidden(L::Group("objEmpty", box, {900.f, 200.f}, {0.f, -60.f}));
    L::LocalizedText("textEmpty", empty, {600.f, 60.f}, {}, "감염된 생존자가 없습니다.");
    result.objEmpty = empty;
    platform::GameObject& infected = Hidden(L::Group("objDefault", box, {900.f, 200.f}, {0.f, -60.f}));
    result.objDefault = infected;
    // The cards run from -360 to 360 in steps of 180; at 160 wide they fill 880 of the 900 units.
    for (int k = 0; k < kInfectedCards; ++k) {
        result.playerItems.emplace_back(PlayerCard(infected, k, {160.f, 200.f}, {-360.f + 180.f * k, 0.f}));
    }
    // The heal, double and claim buttons form one row at steps of 240, from -360 to 120. The two
    // advert buttons are also stored in the result, which lets it change them later; claim and
    // close are just bound to their handlers.
    platform::Button& heal =
        L::Button("btnHealPlayer", box, {220.f, 70.f}, {-360.f, -300.f}, "광고 보고 치료");
    L::Bind(heal, result, &CtrDispatchResult::ClickHeal_Ad);
    result.btnHealPlayer = heal;
    platform::Button& twice = L::Button("btnRewardAd", box, {220.f, 70.f}, {-120.f, -300.f}, "광고 보고 2배");
    L::Bind(twice, result, &CtrDispatchResult::ClickReward_Ad);
    result.btnRewardAd = twice;
    L::Bind(L::Button("btnReward", box, {220.f, 70.f}, {120.f, -300.f}, "보상 받기"), result,
            &CtrDispatchResult::ClickReward);
    L::Bind(L::Button("btnClose", box, {70.f, 70.f}, {560.f, 360.f}, ""), result,
            &CtrDispatchResult::ClickClose);
    // Hangs on the root and not on the box, so it does not depend on the box being shown.
    platform::GameObject& spinner = Hidden(L::Group("loading", root, {100.f, 100.f}));
    LoadingProgress& progress = spinner.AddComponent<LoadingProgress>();
    progress.progressFill = L::Image("progressFill", spinner, {80.f, 80.f}).gameObject();
    result.loading = progress;
    return result;
}

void DispatchRunningLayout::BuildLevelPanel(platform::GameObject& parent) {
    // The root must be inactive before PanelDispatchInfo is added: its OnEnable fills the panel at
    // once, and the references it writes through are set further down.
    platform::GameObject& root =
        Hidden(L::Group("panelDispatchInfo", parent, {360.f, 120.f}, {-760.f, -300.f}));
    PanelDispatchInfo& info = root.AddComponent<PanelDispatchInfo>();
    info.textLevel = L::Text("textLevel", root, {160.f, 40.f}, {-90.f, 30.f}, "Lv.1");
    // The upgrade group and objMax are both centred at x 80, because PanelDispatchInfo::SetData
    // shows one or the other depending on the level.
    platform::GameObject& upgrade = L::Group("objUpagrade", root, {200.f, 100.f}, {80.f, 0.f});
    info.objUpagrade = upgrade;
    platform::Button& button = L::Button("btnUpgrade", upgrade, {180.f, 70.f}, {}, "레벨 업");
    L::Bind(button, info, &PanelDispatchInfo::ClickUpagrade);
    info.btnUpgrade = button;
    info.textCostUpgrade = L::Text("textCostUpgrade", button.gameObject(), {100.f, 30.f}, {0.f, -20.f});
    info.objMax = Hidden(L::Image("objMax", root, {180.f, 70.f}, {80.f, 0.f}, "dispatch_max").gameObject());
    // Shown once wired, so its first fill finds its texts.
    root.SetActive(true);
}

}  // namespace camp
