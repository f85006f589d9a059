#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class ChangeBullet;
class CountDown;
class PanelPause;

// The controller of every battle scene ("Play Search", "Play Arcade"), one per scene: the start-up
// duties that belong to no unit (analytics, music, the arcade flag and guide), the back key and the pause
// panel, the normal- and special-bullet HUD, the countdown, and the battle's endings (victory, death,
// time-out, leaving), which write their results into World and hand over to another scene or panel.
//
// A battle has one ending. A victory decides it from GameClear on; a death from CancelGameClear (or
// GameFail) on, which also stops the countdown; leaving from ClickLobby on, which also locks the
// survivor and stops the countdown and the enemy manager's routines. Once one is decided the others do
// nothing. A time-out only opens its panel: the battle may still run on after extra time.
//
// The scene context (mode, map, survivor, stage) is checked at the start, before anything is booked; a
// context the battle cannot run goes back to the lobby with an error logged.
class CtrGame : public platform::Behaviour {
public:
    static constexpr const char* kArcadeGuide = "Panels/Popup_warning_guide_arcade";
    static constexpr const char* kTimeOutPanel = "Panels/Panel_search_fail_timeout";
    static constexpr const char* kNoBulletsToast = "강화 총알이 부족합니다.";
    // Arcade best scores up to this still show the guide.
    static constexpr int32_t kGuideBestScore = 14;
    // Deaths up to this day may be replayed in the tutorial.
    static constexpr int32_t kReplayLastDay = 7;
    // The HUD's bomb button in both sets.
    static constexpr std::size_t kBombButton = 2;

    // The scene's controller, or null.
    static CtrGame* Instance() { return instance_.get(); }

    // Endings.
    void GameClear();
    void CancelGameClear();
    void GameFail();
    void GameTimeOut();
    void GoToArcadeLobby();
    // Pause and leave.
    void ClickPause();
    void ClickLobby();
    void ClickReload();
    // The HUD.
    void ClickChangeUI();
    void EnableGamePlay();
    void ShowUI();
    void DisableUI();

    // "stage_start"'s parameters: the mode's name, the map, and the survivor's unique id and weapon type
    // ("0" each without a survivor).
    static std::vector<OrvaneLib::AnalyticsLogParam> StartEventParams();
    // Whether World and MgrData hold a battle this scene can run; the reason when they do not.
    static std::string CheckBattleContext();

    bool bArcadeMode = false;
    platform::Ref<platform::Image> imgFadeInOut;
    platform::Ref<platform::GameObject> objPanel;
    platform::Ref<CountDown> timer;
    std::vector<platform::Ref<platform::GameObject>> objNormalUI;
    std::vector<platform::Ref<platform::GameObject>> objSpecialUI;
    platform::Ref<platform::GameObject> objButtonRelaod;
    bool bNormalMode = true;
    platform::Ref<platform::GameObject> objPause;
    platform::Ref<PanelPause> panelPause;
    // Back-key debounce: set for 0.5 s of real time after each back-key action.
    bool bClickButton = false;
    platform::Ref<platform::GameObject> popupVictory;
    platform::Ref<platform::GameObject> popupVictoryStage;
    platform::Ref<ChangeBullet> _ChangeBullet;
    // A victory is under way (GameClear, or the enemy manager's clear wait): the survivor takes no hits.
    bool bVictoryDecided = false;
    // The start found a context it cannot run and sent the player back.
    bool bContextRejected = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Ending { None, Victory, Death, Leaving };

    platform::Routine CoClickButton();
    platform::Routine CoGameClear();
    // The kills of the enemy manager; 0 without one.
    static int32_t KillCount();
    static void LogEvent(std::string name, std::vector<OrvaneLib::AnalyticsLogParam> params);
    void BookArcadeDeath(int32_t kills);
    // Activates the black image and fades it in; the scene change follows when the fade completes.
    void FadeOutThen(float seconds, bool realTime, std::string scene, bool loading,
                     std::optional<bool> searchVictory);
    void PlaceUnderPanel(platform::GameObject& panel);

    Ending ending_ = Ending::None;
    bool deathRan_ = false;

    static inline platform::Ref<CtrGame> instance_;
};
