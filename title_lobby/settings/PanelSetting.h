#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/interfaces/IAccountManager.h"
#include "framework/interfaces/LoginType.h"
#include "game_state/screens/IPanelSetting.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/intro/SynopsisScene.h"

class PanelLinkAccount;
class PanelSettingLanguage;
class PanelSettingSwitch;

// The lobby's settings screen, sliding in from the right over a dim: the music and sound switches, the
// push flag, the language, the manual cloud save and load, the account link to Google or Apple (with the
// choice between the server's and the device's data), log-out, the story intro again and the notices.
//
// The switches are device preferences (1 muted, absent or 0 not) mirrored into World; the push flag is
// stored each time it changes. The cloud save and load are MgrNetwork's, which shows their outcome; the
// screen only keeps one load confirmed at a time. A link is one at a time too, and quits the app after
// it took the server's save, so that the next start runs on it.
class PanelSetting : public platform::Behaviour, public IPanelSetting {
public:
    using AddMappingResult = OrvaneLib::IAccountManager::AddMappingResult;

    static constexpr std::string_view kBgmKey = "SettingBGM";
    static constexpr std::string_view kSoundKey = "SettingSound";
    static constexpr std::string_view kPushKey = "SettingPush";
    static constexpr float kPanelOutX = 521.f;
    static constexpr float kDimSeconds = 0.25f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSwitchSeconds = 0.1f;
    static constexpr float kMenuSeconds = 0.2f;
    static constexpr std::int64_t kQuitDelayMs = 1500;
    static constexpr float kWebBottomMargin = 50.f;

    // The settings screen that exists, or null.
    static PanelSetting* Instance();

    platform::Ref<PanelSettingSwitch> buttonStwitchBgm;
    platform::Ref<PanelSettingSwitch> buttonStwitchSound;
    platform::Ref<platform::Image> backDim;
    platform::Ref<platform::GameObject> panelRight;
    std::string objSynopsis{SynopsisScene::kLobbyTemplate};
    platform::Ref<PanelSettingLanguage> panelLanguage;
    platform::Ref<platform::Text> buttonLanguageText;
    platform::Ref<platform::GameObject> accountSignGroup;
    platform::Ref<platform::GameObject> accountLinkedGroup;
    platform::Ref<platform::GameObject> accountGoogleRoot;
    platform::Ref<platform::GameObject> accountAppleRoot;
    platform::Ref<platform::Text> textButtonGoogle;
    platform::Ref<platform::Text> textButtonApple;
    platform::Ref<platform::Button> buttonGoogle;
    platform::Ref<platform::Button> buttonApple;
    platform::Ref<platform::Text> textLinkedAccount;
    platform::Ref<PanelLinkAccount> panelLinkAccount;
    platform::Ref<platform::GameObject> bgSmall;
    platform::Ref<platform::GameObject> bgLarge;
    platform::Ref<platform::GameObject> bottom;
    platform::Ref<platform::GameObject> horizontalLayoutGroup;
    platform::Ref<platform::GameObject> objSetting;
    platform::Ref<platform::GameObject> objPopupLoadData;

    // Music muted, sound effects muted, push on; read from the preferences each time the screen shows.
    bool _bBGM = true;
    bool _bSound = true;
    bool _bPush = true;
    // A cloud load was confirmed and has not ended or been cancelled.
    bool _isLoading = false;
    // The bottom margin of the buttons' row: more on the web page, where the small background shows.
    float layoutBottomMargin = 0.f;

    void ClickBGM();
    void ClickSound();
    void ClickPush();
    void ClickMission();
    void ClickNotice();
    void ClickCallCenter();
    void ClickSynopsis();
    void ClickSave();
    void ClickLoad();
    void ClickOK_PopupLoadData();
    void ClickClosePopupLoadData();
    void ClickLanguage();
    void ClickLinkGoogle();
    void ClickLinkApple();
    void ClickLogout();
    void ClickClose();

    void SetData();
    void RefreshLanguageButton();
    void RefreshAccountSection();
    void PopupPanelIn();
    void PopupPanelOut();
    void SaveSetting();
    void OnLocalizeChanged();
    void ResetLoadingFlag() override;

    // The link to the provider, started and not awaited; nothing without an account manager or while a
    // link runs.
    platform::Task<void> _AddMappingAsync(OrvaneLib::LoginType loginType);
    // What the link's ending means for the game: none is a link that did not end.
    void _OnSignInCommonProcess(const std::optional<AddMappingResult>& result);
    // 1.5 s of real time, then the app quits.
    static platform::Task<void> _QuitAfterDelay();
    // A link is running.
    bool linking() const { return linking_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::Task<void> LinkAsync(platform::Ref<PanelSetting> self, OrvaneLib::LoginType loginType);
    // Asks the link panel which data the link keeps; false at once without one.
    OrvaneLib::IAccountManager::ExistingDataHandler Chooser();
    // Takes the provider's save as the game's: false when it is no whole save.
    static bool TakeProviderSave(const std::string& serialized);
    void ShowSwitch(const platform::Ref<PanelSettingSwitch>& button, bool muted, float time);
    void CheckWifi();

    bool linking_ = false;
    platform::Subscription languageChanged_;
};
