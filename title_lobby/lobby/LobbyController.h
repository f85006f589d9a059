#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "game_state/loading/LoadingProgress.h"
#include "game_state/screens/ILobbyController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "title_lobby/lobby/ILobbySwipeMap.h"
#include "title_lobby/lobby/IPanelSpin.h"
#include "title_lobby/neighbours/CtrBulletBuff.h"
#include "title_lobby/neighbours/CtrCampManages.h"
#include "title_lobby/neighbours/CtrExpBuff.h"
#include "title_lobby/neighbours/PanelMission.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "title_lobby/ui/UICanvasView.h"

class LobbyMain_GroupInfo;
class LobbyMain_ResourceInfo;
class LobbyMain_SurvivalInfo;
class CtrStrongBox;
class PanelSetting;
class PopupAddSlot;
class PopupMoreSlot_PlayerAdd;

// The lobby's hub between battles. When the lobby starts it runs the entry sequence (music, the day's
// first popups or the data at once, the day check) and, once per scene, turns the flags that a battle or
// the night left in World into panels. The other lobby screens use it to open and close panels, as the
// spinner around their server calls and as the network check.
//
// Every reference is scene wiring. A missing one is logged once as an error and its call does nothing;
// the screens reached through an Instance (the tutorial link, the badge manager, the map image, the gift
// box) are skipped while they do not exist.
class LobbyController : public platform::Behaviour, public ILobbyController {
public:
    static constexpr std::string_view kSceneName = "Lobby Main";
    static constexpr std::string_view kArcadeScene = "Lobby Arcade";
    static constexpr std::string_view kRaidScene = "Play Raid";
    static constexpr std::string_view kDefeatPanel = "Panels/Panel_defeat";
    static constexpr std::string_view kLevelUpPanel = "Panels/Panel_levelup_group";
    static constexpr std::string_view kNetworkWarning = "Panels/Popup_warning_networking";
    static constexpr std::string_view kIndexPlayerSaveKey = "indexPlayerSave";
    static constexpr std::string_view kSpinFreeKey = "SpinFree";
    static constexpr float kEntrySeconds = 0.5f;
    static constexpr float kBadgeSeconds = 1.f;
    static constexpr float kLoadingSeconds = 10.f;
    static constexpr float kWarningSeconds = 2.f;
    static constexpr float kMenuSeconds = 0.2f;
    static constexpr float kTopOut = 70.f;
    static constexpr float kBottomOut = -75.f;
    static constexpr float kTopIn = -70.f;
    static constexpr float kBottomIn = 75.f;

    // The live lobby controller, or null.
    static LobbyController* Instance();

    platform::Ref<LobbyMain_GroupInfo> lobbyGroupInfo;
    platform::Ref<LobbyMain_ResourceInfo> lobbyResourceInfo;
    platform::Ref<LobbyMain_SurvivalInfo> lobbySurvivalInfo;
    platform::Ref<CtrExpBuff> ctrExpBuff_;
    platform::Ref<CtrBulletBuff> ctrBulletBuff;
    platform::Ref<platform::GameObject> canvasPanels;
    platform::Ref<CtrCampManages> ctrCampManages;
    platform::Ref<PanelStore> panelStore;
    OrvaneLib::ManagerRef<IPanelSpin> objSpinFree;
    OrvaneLib::ManagerRef<IPanelSpin> objSpinSpecial;
    platform::Ref<CtrStrongBox> ctrStrongBox;
    platform::Ref<platform::GameObject> panelLobbyWarring;
    platform::Ref<platform::GameObject> UI_Top;
    platform::Ref<platform::GameObject> UI_Bottom;
    platform::Ref<platform::GameObject> UI_Center;
    platform::Ref<LoadingProgress> loadingProcess;
    int32_t indexStoreTab = 0;
    platform::Ref<platform::GameObject> objNews_;
    platform::Ref<platform::GameObject> objCross;
    platform::Ref<PanelSetting> panelSetting;
    bool BAutoPopupSpin = false;
    bool _bInit = false;
    platform::Ref<UI::UISystem::UICanvasView> canvasViewLobby_;
    platform::Ref<platform::GameObject> maps;
    platform::Ref<platform::GameObject> panelSurvivorGroup;
    bool isSearch = false;
    platform::Ref<platform::GameObject> menuTop;
    platform::Ref<platform::GameObject> menuBottom;
    platform::Ref<platform::CanvasGroup> menuCenter;
    OrvaneLib::ManagerRef<ILobbySwipeMap> ctrMoveMap;
    bool bMenuOut = false;
    // The survivor-slot offers the camp's survivor tab and search open.
    platform::Ref<PopupAddSlot> popupAddSlot;
    platform::Ref<PopupMoreSlot_PlayerAdd> popupMoreSlot;
    // The side menu's missions screen.
    platform::Ref<PanelMission> panelMission;

    // ILobbyController.
    void SetLoading(bool isLoading) override;
    void InitLobbyData() override;
    platform::GameObject* objNews() override { return objNews_.get(); }
    IUICanvasView* CanvasViewLobby() override { return canvasViewLobby_.get(); }
    ICtrExpBuff* ctrExpBuff() override { return ctrExpBuff_.get(); }

    // Once per scene: the flags of the last battle and night as panels, then the HUD and the map timers.
    void InitData();
    void CheckTutorialIndex();

    void OpenAgit();
    void OpenSurvivor();
    void OpenBook();
    void OpenDispatch();
    void OpenSurvivorClickHomeIcon();
    void OpenSurvivorGroup();
    void OpenStore();
    // isSearch is set whatever the second argument says.
    void OpenStore(int32_t index, bool isSearch);
    void OpenMap();
    void ClickArcadeMode();
    // The arcade lobby with the fielded survivor remembered, without a sound.
    void LoadArcadeLobby();
    void ClickRaidMode();
    void ClickPlayerSearch();

    void ClosePanel(platform::GameObject* panel);
    void ClosePanelUpdateData();

    void MenuOut(float time);
    void MenuIn(float time);
    void UIOn();
    void UIOff();

    static bool CheckInternetConnection();
    // The callback may be empty.
    void CheckWifi(std::function<void(bool)> callback);
    void CheckWifi_GiftBox();
    void CheckWifi_GiftBox_NoLoadingBar();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine EntryCo();
    platform::Routine BadgeCheckCo();
    platform::Routine NetworkWarningCo();
    void OpenCampTab(int32_t tab);
    void OpenStoreTab(int32_t tab);
    void MakeOnlyBackKeyEntry(platform::GameObject& panel);
    void CreateLobbyPanel(std::string_view key);
    void RefreshHud();
    void ShowMenus(bool shown);
    // The reference's object (a Ref or a ManagerRef), or null after logging its absence once.
    template <class Reference>
    auto Wired(const Reference& reference, std::string_view name) -> decltype(reference.get());
    void ReportMissing(std::string_view name);

    std::set<std::string, std::less<>> missingReported_;
};
