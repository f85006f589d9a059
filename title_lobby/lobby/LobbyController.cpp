/*
 * Runs the lobby screen from entry to leaving. Start launches EntryCo, which after a short wait
 * either shows a start-of-day popup or goes straight to InitData, where the flags left in World
 * choose what greets the player and the HUD is filled. The openers then swap the lobby view for a
 * panel, and ClosePanel undoes that and refreshes the HUD and badges. Scene references go through
 * Wired, which logs an unset one, while the map image, badges and tutorial link are reached
 * through slots that may be empty.
 */
#include "title_lobby/lobby/LobbyController.h"

#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/IGiftBoxOpener.h"
#include "title_lobby/lobby/ILobbyBadges.h"
#include "title_lobby/lobby/ILobbyMapImage.h"
#include "title_lobby/lobby/ILobbyTutorialLink.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

void Play(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

}  // namespace

LobbyController* LobbyController::Instance() {
    // Null when the slot is empty or is filled by some other implementation, so callers have to
    // check it.
    return dynamic_cast<LobbyController*>(ILobbyController::slot.get());
}

// ---- wiring -------------------------------------------------------------------------------------------

void LobbyController::ReportMissing(std::string_view name) {
    // The insert succeeds only for a name not seen before, so a reference that is used again and
    // again is logged once per lobby.
    if (missingReported_.insert(std::string(name)).second) {
        platform::Log::Error("[LobbyController] " + std::string(name) +
                             " is not wired; its call does nothing");
    }
}

// Returns the live object or null after reporting the name, which lets a caller test and use the
// reference in a single if.
template <class Reference>
auto LobbyController::Wired(const Reference& reference, std::string_view name) -> decltype(reference.get()) {
    auto* live = reference.get();
    if (live == nullptr) {
        ReportMissing(name);
    }
    return live;
}

void LobbyController::Awake() {
    ILobbyController::slot.Fill(*this);
    World::Instance()->bStart = true;
    // The volume is global to the listener, so a level lowered before this scene would otherwise
    // stay in force here.
    platform::AudioListener::volume(1.f);
}

void LobbyController::OnDestroy() {
    // A newer lobby may already have filled the slot; clearing it without this check would remove
    // that one.
    if (ILobbyController::slot.get() == this) {
        ILobbyController::slot.Clear();
    }
}

void LobbyController::Start() {
    StartCoroutine(EntryCo());
}

platform::Routine LobbyController::EntryCo() {
    // Asked for before the wait, so the reply has the entry delay to arrive in.
    CheckWifi_GiftBox_NoLoadingBar();
    co_await platform::WaitForSeconds(kEntrySeconds);
    if (ILobbyTutorialLink* link = ILobbyTutorialLink::slot.get()) {
        link->SetLobbyButton();
    }
    if (PanelLoading* loading = GameManager::Instance()->_PanelLoading.get()) {
        loading->LoadingOff();
    }
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayBGM("bgm_lobby_default");
    sound.PlaySubBGM("lobby_amb_default");

    MgrData& data = *MgrData::Instance();
    // InitData runs at once before day 6 or when a lobby visit has already been counted. Otherwise
    // the free spin comes first, then the cross panel. For example, on day 8 with stateStartLobby
    // 0 and the spin key unset, the roulette opens and InitData is not called from here.
    if (World::Instance()->groupInfo.totalCount_Day < 6 || data.stateStartLobby != 0) {
        InitData();
    } else if (!Prefs2::GetBool(kSpinFreeKey)) {
        if (IPanelSpin* spin = Wired(objSpinFree, "objSpinFree")) {
            spin->Show();
        }
        BAutoPopupSpin = true;
    } else if (MgrNetwork::Instance()->serviceInfo.bCrossProm) {
        if (platform::GameObject* cross = Wired(objCross, "objCross")) {
            cross->SetActive(true);
        }
    } else {
        // No start-of-day popup comes to run it on this visit.
        InitData();
    }
    // Written after the choice above has read it; while it stays 1, later entries skip the popups.
    data.stateStartLobby = 1;
    MgrTime::Instance()->CheckNextDay();
}

void LobbyController::InitData() {
    // More than one path may ask for the setup, so repeats must not create a second result panel
    // or reopen the store.
    if (_bInit) {
        return;
    }
    _bInit = true;
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    tutorial.SetData();
    World& world = *World::Instance();
    world.CheckIndexPlayer();

    // The order is a ranking: a defeat hides a level-up, and both come before the store request,
    // so a single greeting is chosen per entry.
    if (world.bDefeat) {
        CreateLobbyPanel(kDefeatPanel);
        CheckTutorialIndex();
    } else if (world.bLevelUp) {
        // At these two tutorial steps the hand and blockers may be up, so they are cleared before
        // the level-up panel appears.
        if (tutorial.indexTutorial == 6 || tutorial.indexTutorial == 16) {
            if (ILobbyTutorialLink* link = ILobbyTutorialLink::slot.get()) {
                link->ClearAction();
            }
        }
        Play("lobby_bgsfx_group_levelup");
        CreateLobbyPanel(kLevelUpPanel);
    } else if (!world.bFromArcade) {
        if (world.bStoreBullet) {
            // The request is used up before the store opens, so the next lobby entry does not open
            // it again.
            world.bStoreBullet = false;
            OpenStore(3, false);
        } else if (world.bSearchVictory) {
            if (platform::GameObject* banner = Wired(panelLobbyWarring, "panelLobbyWarring")) {
                banner->SetActive(true);
            }
            CheckTutorialIndex();
        } else {
            world.bSearchVictory = true;
        }
    } else if (world.bStoreBullet) {
        world.bStoreBullet = false;
        OpenStore(3, false);
    }
    // Reset only now because the branches above still read bFromArcade; left set, it would change
    // the greeting of the next entry.
    world.bFromSearch = false;
    world.bFromArcade = false;

    InitLobbyData();
    if (ILobbyMapImage* map = ILobbyMapImage::slot.get()) {
        map->SetData();
    }
    StartCoroutine(BadgeCheckCo());
}

platform::Routine LobbyController::BadgeCheckCo() {
    co_await platform::WaitForSeconds(kBadgeSeconds);
    // The slot is read after the wait, so a badge manager that came or went in the meantime is
    // handled.
    if (ILobbyBadges* badges = ILobbyBadges::slot.get()) {
        badges->Check_HiddenMenu();
    }
}

void LobbyController::CreateLobbyPanel(std::string_view key) {
    platform::GameObject* parent = nullptr;
    // After the tutorial the panel goes under the lobby's own canvas; until then it goes under the
    // tutorial link's canvas, which the pointing hand stays above. Without a parent nothing is
    // created and the reason is logged.
    if (MgrTutorial::Instance()->IsTutorialOver()) {
        parent = Wired(canvasPanels, "canvasPanels");
    } else if (ILobbyTutorialLink* link = ILobbyTutorialLink::slot.get()) {
        parent = link->objCanvas();
        if (parent == nullptr) {
            ReportMissing("the tutorial link's objCanvas");
        }
    } else {
        ReportMissing("the tutorial link");
    }
    if (parent != nullptr) {
        ResourcePool::Instantiate(key, *parent);
    }
}

void LobbyController::InitLobbyData() {
    // Each part is checked by itself, so one unset reference does not keep the others from
    // filling.
    if (LobbyMain_GroupInfo* group = Wired(lobbyGroupInfo, "lobbyGroupInfo")) {
        group->SetData();
    }
    if (LobbyMain_SurvivalInfo* survival = Wired(lobbySurvivalInfo, "lobbySurvivalInfo")) {
        survival->SetData();
    }
    if (LobbyMain_ResourceInfo* resources = Wired(lobbyResourceInfo, "lobbyResourceInfo")) {
        resources->SetData();
    }
    if (CtrExpBuff* exp = Wired(ctrExpBuff_, "ctrExpBuff")) {
        exp->SetData();
    }
    if (CtrBulletBuff* bullet = Wired(ctrBulletBuff, "ctrBulletBuff")) {
        bullet->SetData();
    }
}

// Tutorial index n starts step n + 1 when its condition holds: index 33 needs day 8 or later and
// then runs Action_Step34. An unmet condition changes nothing, so the same index is tested again
// at the next call. Indices without a case are ignored.
void LobbyController::CheckTutorialIndex() {
    const MgrTutorial& tutorial = *MgrTutorial::Instance();
    const PlayerGroupInfo& group = World::Instance()->groupInfo;
    ILobbyTutorialLink* link = ILobbyTutorialLink::slot.get();
    const int32_t days = group.totalCount_Day;
    // Calls the chosen step on the link, then, if asked, refreshes the link's buttons and resource
    // items. With no link it does nothing, so the cases need no check of their own.
    const auto act = [link](void (ILobbyTutorialLink::*step)(), bool refresh) {
        if (link != nullptr) {
            (link->*step)();
            if (refresh) {
                link->SetData();
            }
        }
    };
    switch (tutorial.indexTutorial) {
        case 6:
            GameManager::Instance()->MiddleToast_Tutorial("튜토리얼_STEP 10", false);
            act(&ILobbyTutorialLink::Action_Step07, false);
            break;
        case 16:
            GameManager::Instance()->MiddleToast_Tutorial("튜토리얼_STEP 15", false);
            act(&ILobbyTutorialLink::Action_Step17, false);
            break;
        case 28:
            if (group.Level() >= 4) {
                act(&ILobbyTutorialLink::Action_Step29, true);
            }
            break;
        case 29:
            act(&ILobbyTutorialLink::Action_Step30, true);
            break;
        case 30:
            if (days >= 6) {
                act(&ILobbyTutorialLink::Action_Step31, false);
            }
            break;
        case 31:
            if (tutorial.stateButton_Store == 1) {
                act(&ILobbyTutorialLink::Action_Step32, true);
            }
            break;
        case 32:
            if (days >= 7) {
                act(&ILobbyTutorialLink::Action_Step33, true);
            }
            break;
        case 33:
            if (days >= 8) {
                act(&ILobbyTutorialLink::Action_Step34, true);
            }
            break;
        case 34:
            if (days >= 9) {
                act(&ILobbyTutorialLink::Action_Step35, true);
            }
            break;
        case 35:
            if (days >= 9) {
                act(&ILobbyTutorialLink::Action_Step36, true);
            }
            break;
        default:
            break;
    }
}

// ---- openers ------------------------------------------------------------------------------------------

void LobbyController::MakeOnlyBackKeyEntry(platform::GameObject& panel) {
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        // Entries left by earlier panels are dropped, leaving the given panel as the sole one in
        // the list.
        popups->objPopups().clear();
        popups->objPopups().emplace_back(panel);
    }
}

void LobbyController::OpenCampTab(int32_t tab) {
    Play("common_btn_in");
    if (CtrCampManages* camp = Wired(ctrCampManages, "ctrCampManages")) {
        camp->gameObject().SetActive(true);
        camp->SeletTap(tab);
        MakeOnlyBackKeyEntry(camp->gameObject());
    }
    if (UI::UISystem::UICanvasView* view = Wired(canvasViewLobby_, "CanvasViewLobby")) {
        view->SetView(false);
    }
}

void LobbyController::OpenAgit() {
    OpenCampTab(0);
}

void LobbyController::OpenSurvivor() {
    OpenCampTab(1);
}

void LobbyController::OpenBook() {
    OpenCampTab(2);
}

void LobbyController::OpenDispatch() {
    OpenCampTab(3);
}

// Opens the same camp tab as OpenSurvivor, but with another sound and without touching the
// back-key list.
void LobbyController::OpenSurvivorClickHomeIcon() {
    Play("lobby_btn_home");
    if (CtrCampManages* camp = Wired(ctrCampManages, "ctrCampManages")) {
        camp->gameObject().SetActive(true);
        camp->SeletTap(1);
    }
    if (UI::UISystem::UICanvasView* view = Wired(canvasViewLobby_, "CanvasViewLobby")) {
        view->SetView(false);
    }
}

void LobbyController::OpenSurvivorGroup() {
    Play("common_btn_in");
    if (UI::UISystem::UICanvasView* view = Wired(canvasViewLobby_, "CanvasViewLobby")) {
        view->SetView(false);
    }
    if (platform::GameObject* group = Wired(panelSurvivorGroup, "panelSurvivorGroup")) {
        group->SetActive(true);
        MakeOnlyBackKeyEntry(*group);
    }
}

// Shared by both OpenStore forms, which play the sound themselves. The map is switched off here as
// well as the lobby view.
void LobbyController::OpenStoreTab(int32_t tab) {
    if (PanelStore* store = Wired(panelStore, "panelStore")) {
        store->OpenStore(tab);
        MakeOnlyBackKeyEntry(store->gameObject());
    }
    if (UI::UISystem::UICanvasView* view = Wired(canvasViewLobby_, "CanvasViewLobby")) {
        view->SetView(false);
    }
    if (platform::GameObject* map = Wired(maps, "maps")) {
        map->SetActive(false);
    }
}

void LobbyController::OpenStore() {
    Play("common_btn_in");
    OpenStoreTab(indexStoreTab);
}

void LobbyController::OpenStore(int32_t index, bool /*isSearch*/) {
    Play("common_btn_in");
    // Set on every call, whatever the second argument, and makes the next ClosePanel leave out
    // MenuIn. The tab is remembered too: after index 3, the plain OpenStore opens tab 3 as long as
    // nothing else changes it.
    isSearch = true;
    indexStoreTab = index;
    OpenStoreTab(index);
    if (platform::GameObject* group = Wired(panelSurvivorGroup, "panelSurvivorGroup")) {
        group->SetActive(false);
    }
}

void LobbyController::OpenMap() {
    Play("lobby_btn_start");
    if (platform::GameObject* map = Wired(maps, "maps")) {
        map->SetActive(true);
    }
    if (UI::UISystem::UICanvasView* view = Wired(canvasViewLobby_, "CanvasViewLobby")) {
        view->SetView(false);
    }
}

void LobbyController::ClickArcadeMode() {
    Play("lobby_btn_start");
    LoadArcadeLobby();
}

void LobbyController::LoadArcadeLobby() {
    World& world = *World::Instance();
    world.bFromArcade = true;
    // The player index is stored in the preferences before the scene changes, while this World
    // value is at hand.
    platform::Engine::Current().preferences().SetInt(std::string(kIndexPlayerSaveKey), world.indexPlayer);
    world.LoadScene(std::string(kArcadeScene), true);
}

void LobbyController::ClickRaidMode() {
    Play("lobby_btn_start");
    World::Instance()->LoadScene(std::string(kRaidScene), true);
}

void LobbyController::ClickPlayerSearch() {
    Play("common_btn_in");
    if (ILobbySwipeMap* map = Wired(ctrMoveMap, "ctrMoveMap")) {
        map->MoveRight();
    }
    MenuOut(kMenuSeconds);
}

// ---- closing and menus --------------------------------------------------------------------------------

void LobbyController::RefreshHud() {
    // Shared by ClosePanel and ClosePanelUpdateData. It also brings back the lobby view that the
    // openers hide, so a close that left it out would leave the lobby's canvas view off.
    if (LobbyMain_GroupInfo* group = Wired(lobbyGroupInfo, "lobbyGroupInfo")) {
        group->SetData();
    }
    if (LobbyMain_ResourceInfo* resources = Wired(lobbyResourceInfo, "lobbyResourceInfo")) {
        resources->SetData();
    }
    if (LobbyMain_SurvivalInfo* survival = Wired(lobbySurvivalInfo, "lobbySurvivalInfo")) {
        survival->SetData();
    }
    if (UI::UISystem::UICanvasView* view = Wired(canvasViewLobby_, "CanvasViewLobby")) {
        view->SetView(true);
    }
}

void LobbyController::ClosePanel(platform::GameObject* panel) {
    Play("common_btn_close");
    // The refresh comes before the null check, so the lobby returns even when there is no panel to
    // hide.
    RefreshHud();
    if (panel == nullptr) {
        ReportMissing("the panel to close");
    } else {
        panel->SetActive(false);
    }
    if (ILobbyBadges* badges = ILobbyBadges::slot.get()) {
        badges->Check_UpgradePlayer();
        badges->Check_UpgradeBuilding();
        badges->Check_Dispatch();
    }
    const platform::CanvasGroup* centre = Wired(menuCenter, "menuCenter");
    // The menus slide in only if the centre menu is off and the store was not opened by index.
    // Either way isSearch ends up false, so it affects one close at most.
    if ((centre != nullptr && centre->gameObject().activeSelf()) || isSearch) {
        isSearch = false;
    } else {
        MenuIn(kMenuSeconds);
    }
}

void LobbyController::ClosePanelUpdateData() {
    RefreshHud();
}

void LobbyController::ShowMenus(bool shown) {
    ScreenLayout::Show(menuTop, shown);
    ScreenLayout::Show(menuBottom, shown);
    // Reads the reference without reporting, as MenuIn and MenuOut have already checked it through
    // Wired.
    if (platform::CanvasGroup* centre = menuCenter.get()) {
        centre->gameObject().SetActive(shown);
    }
}

void LobbyController::MenuOut(float time) {
    platform::CanvasGroup* centre = Wired(menuCenter, "menuCenter");
    platform::GameObject* top = Wired(menuTop, "menuTop");
    platform::GameObject* bottom = Wired(menuBottom, "menuBottom");
    // All three parts are needed before anything moves, so a missing one cannot leave the menus
    // half out.
    if (centre == nullptr || top == nullptr || bottom == nullptr) {
        return;
    }
    platform::WidgetTween::Fade(*centre, 0.f, time).SetEase(platform::Ease::OutCubic);
    platform::TransformTween::AnchorMoveY(top->transform(), kTopOut, time).SetEase(platform::Ease::OutCubic);
    // The menus are switched off and bMenuOut is set when this slide ends, not when it begins, so
    // they stay visible on their way out. The callback holds a Ref because the lobby may be
    // destroyed before the tween finishes.
    platform::TransformTween::AnchorMoveY(bottom->transform(), kBottomOut, time)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([self = platform::Ref<LobbyController>(*this)] {
            if (LobbyController* live = self.get()) {
                live->ShowMenus(false);
                live->bMenuOut = true;
            }
        });
}

void LobbyController::MenuIn(float time) {
    platform::CanvasGroup* centre = Wired(menuCenter, "menuCenter");
    platform::GameObject* top = Wired(menuTop, "menuTop");
    platform::GameObject* bottom = Wired(menuBottom, "menuBottom");
    if (centre == nullptr || top == nullptr || bottom == nullptr) {
        return;
    }
    // The objects are switched on first, since a fade or slide on inactive ones would not be seen.
    // Unlike MenuOut, the flag changes right away.
    ShowMenus(true);
    platform::WidgetTween::Fade(*centre, 1.f, time).SetEase(platform::Ease::InCubic);
    platform::TransformTween::AnchorMoveY(top->transform(), kTopIn, time).SetEase(platform::Ease::InCubic);
    platform::TransformTween::AnchorMoveY(bottom->transform(), kBottomIn, time)
        .SetEase(platform::Ease::InCubic);
    bMenuOut = false;
}

void LobbyController::UIOn() {
    for (const auto* group : {&UI_Top, &UI_Bottom, &UI_Center}) {
        ScreenLayout::Show(*group, true);
    }
}

void LobbyController::UIOff() {
    for (const auto* group : {&UI_Top, &UI_Bottom, &UI_Center}) {
        ScreenLayout::Show(*group, false);
    }
}

// ---- spinner and network ------------------------------------------------------------------------------

void LobbyController::SetLoading(bool isLoading) {
    // Starting passes kLoadingSeconds as the spinner's limit; ending takes it down early.
    if (LoadingProgress* spinner = Wired(loadingProcess, "loadingProcess")) {
        if (isLoading) {
            spinner->StartLoadingProgress(kLoadingSeconds);
        } else {
            spinner->EndLoadingProgress();
        }
    }
}

bool LobbyController::CheckInternetConnection() {
    // Reads the state the platform reports and sends no request itself, so the answer is there at
    // once.
    return platform::Engine::Current().application().internetReachability() !=
           platform::NetworkReachability::NotReachable;
}

void LobbyController::CheckWifi(std::function<void(bool)> callback) {
    SetLoading(true);
    const bool online = CheckInternetConnection();
    // The spinner is ended before the callback runs, so a callback that starts it again is not cut
    // short. The callback is told the result in both cases, and offline the warning follows it.
    SetLoading(false);
    if (callback) {
        callback(online);
    }
    if (!online) {
        StartCoroutine(NetworkWarningCo());
    }
}

void LobbyController::CheckWifi_GiftBox() {
    // When online, this method leaves the spinner running, as the answer to the request comes
    // later; offline it is ended here before the warning.
    SetLoading(true);
    if (!CheckInternetConnection()) {
        SetLoading(false);
        StartCoroutine(NetworkWarningCo());
    } else if (IGiftBoxOpener* opener = IGiftBoxOpener::slot.get()) {
        opener->OpenGiftBox();
    }
}

void LobbyController::CheckWifi_GiftBox_NoLoadingBar() {
    if (CheckInternetConnection()) {
        MgrNetwork& network = *MgrNetwork::Instance();
        // Set before the request goes out, so a reply finds it already false. When offline this
        // entry check stays silent, without a warning.
        network.bOpenGiftBox = false;
        network.PostboxItem_NoLoadingBar();
    }
}

platform::Routine LobbyController::NetworkWarningCo() {
    platform::GameObject* parent = Wired(canvasPanels, "canvasPanels");
    platform::GameObject* warning =
        parent != nullptr ? ResourcePool::Instantiate(kNetworkWarning, *parent) : nullptr;
    if (warning == nullptr) {
        co_return;
    }
    // The warning may be destroyed along with its canvas during the wait, so a Ref is kept across
    // it and a plain pointer is taken again afterwards.
    const platform::Ref<platform::GameObject> shown(*warning);
    co_await platform::WaitForSeconds(kWarningSeconds);
    if (platform::GameObject* live = shown.get()) {
        platform::Object::Destroy(*live);
    }
}
