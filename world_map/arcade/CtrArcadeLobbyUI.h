#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

// The arcade lobby's navigation between its main view and the list view with one of the two ranking
// lists, its title, the way home and the back key.
class CtrArcadeLobbyUI : public platform::Behaviour {
public:
    static constexpr std::string_view kMainTitle = "아케이드 : 벨크라스트";
    static constexpr std::string_view kSeasonTitle = "현재 시즌 랭킹";
    static constexpr std::string_view kWorldTitle = "세계 신기록";
    static constexpr std::string_view kLobbyScene = "Lobby Main";
    static constexpr std::string_view kIndexPlayerSaveKey = "indexPlayerSave";
    static constexpr float kBackLockSeconds = 0.5f;
    // The side panels' anchored x in the main view and out of the way in the list view.
    static constexpr float kLeftIn = -667.f;
    static constexpr float kRightIn = 667.f;
    static constexpr float kLeftOut = -1438.f;
    static constexpr float kRightOut = 1260.f;

    platform::Ref<platform::GameObject> leftpanelRect;
    platform::Ref<platform::GameObject> rightpanelRect;
    // A flash over the whole view between views.
    platform::Ref<platform::Image> fadeImage;
    platform::Ref<platform::GameObject> rankingList;
    platform::Ref<platform::GameObject> worldrankingList;
    platform::Ref<platform::GameObject> buttonHome;
    platform::Ref<platform::GameObject> buttonBack;
    platform::Ref<platform::LocalizedText> textTitle;
    // The back key is locked.
    bool bClickButton = false;

    void ClickAllRanking();
    void ClickWorldScore();
    void ClickBack();
    void ClickHome() { GoHome(); }
    // Back to the main lobby with its own survivor ("indexPlayerSave") behind the loading screen.
    static void GoHome();
    void ClickStart() {}
    void ClickChangeCharacter() {}
    // True: the main view; false: the list view.
    void SetPanelIn(bool value);
    void ChangeTitleText(std::string_view title);

protected:
    void Update() override;

private:
    void OpenList(std::string_view title, const platform::Ref<platform::GameObject>& list);
    void MainView();
    void ListView();
    platform::Routine UnlockBackCo();
};
