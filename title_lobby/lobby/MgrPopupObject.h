#pragma once

#include <string_view>
#include <vector>

#include "game_state/screens/IMgrPopupObject.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "title_lobby/neighbours/CtrMapPanel.h"

// The back key of the lobby and of the arcade lobby. Screens that the back key may close add their object
// to objPopups each time they are shown (twice is allowed); the key hides the newest one still shown,
// dropping the stale entries it passes. When nothing is open it closes the world map, then toggles the
// quit panel; in the arcade lobby it goes back to "Lobby Main".
//
// The key is read as held, so holding it acts again every 0.5 s of real time, also while the game is
// paused.
class MgrPopupObject : public platform::Behaviour, public IMgrPopupObject {
public:
    static constexpr float kDebounceSeconds = 0.5f;
    static constexpr float kMenuSeconds = 0.2f;
    static constexpr std::string_view kLobbyScene = "Lobby Main";

    // The live manager, or null.
    static MgrPopupObject* Instance();

    std::vector<platform::Ref<platform::GameObject>>& objPopups() override { return objPopups_; }

    // A popup made from a template: the back key destroys it.
    platform::Ref<platform::GameObject> objPopupClone;
    // Sub-popups that read the back key themselves: the key only forgets them.
    platform::Ref<platform::GameObject> objPopupMap;
    platform::Ref<platform::GameObject> objPopupArcade;
    platform::Ref<platform::GameObject> objQuit;
    platform::Ref<platform::GameObject> canvasLobby;
    platform::Ref<CtrMapPanel> ctrMapPanel;
    bool bArcadeLobby = false;
    bool bClickButton = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine ClickButtonCo();
    void BackInArcade();
    void BackInLobby();
    // Walks the list from the newest entry, taking out each entry it looks at; the first one shown is
    // hidden and returned.
    platform::GameObject* HideNewestShown();
    void RestoreLobby();

    std::vector<platform::Ref<platform::GameObject>> objPopups_;
};
