/*
 * Runs the settings screen from opening to closing. Each enable reads the stored flags again,
 * redraws the language and account parts and starts the slide, and each disable puts the panel
 * back off-screen. A switch press flips its flag and copies it to World and Prefs2; the music
 * switch also starts or stops playback. Cloud saves and loads are handed to MgrNetwork without
 * waiting, and _isLoading holds off a second load until ResetLoadingFlag or the popup's close
 * button clears it.
 */
#include "title_lobby/settings/PanelSetting.h"

#include <exception>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/ILobbyBadges.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/settings/PanelSettingLanguage.h"
#include "title_lobby/settings/PanelSettingSwitch.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

void Play(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

// Reads y back and writes it unchanged, so only the horizontal place moves.
void MoveX(platform::GameObject& object, float x) {
    platform::Transform& transform = object.transform();
    transform.anchoredPosition({x, transform.anchoredPosition().y});
}

}  // namespace

// Null both when the slot is empty and when it holds some other implementation of the interface.
PanelSetting* PanelSetting::Instance() {
    return dynamic_cast<PanelSetting*>(IPanelSetting::slot.get());
}

// ---- showing and closing ------------------------------------------------------------------------------

void PanelSetting::Awake() {
    IPanelSetting::slot.Fill(*this);
    // Dim and panel begin in the closed state, transparent and at x 521, which is where the
    // opening animation starts from.
    if (platform::Image* dim = backDim.get()) {
        dim->alpha(0.f);
    }
    if (platform::GameObject* panel = panelRight.get()) {
        MoveX(*panel, kPanelOutX);
    }
}

void PanelSetting::Start() {
    // The web target gets the small background, no bottom bar and a margin of 50; every other
    // target gets the large background, the bar and a margin of 0.
    const bool web = platform::Engine::Current().application().target() == platform::BuildTarget::Web;
    ScreenLayout::Show(bgSmall, web);
    ScreenLayout::Show(bgLarge, !web);
    ScreenLayout::Show(bottom, !web);
    layoutBottomMargin = web ? kWebBottomMargin : 0.f;
    PopupPanelIn();
}

void PanelSetting::OnEnable() {
    PopupPanelIn();
    SetData();
    RefreshLanguageButton();
    RefreshAccountSection();
    // The handler holds a Ref and checks it before use instead of capturing this, so a language
    // change cannot reach a screen that is gone.
    languageChanged_ = platform::Localization::Current().languageChanged.Subscribe(
        [self = platform::Ref<PanelSetting>(*this)](const std::string& /*language*/) {
            if (PanelSetting* live = self.get()) {
                live->OnLocalizeChanged();
            }
        });
}

void PanelSetting::OnDisable() {
    // Pairs with the Subscribe in OnEnable; without it a hidden screen would go on redrawing its
    // texts.
    languageChanged_.Reset();
    PopupPanelOut();
}

void PanelSetting::PopupPanelIn() {
    if (platform::Image* dim = backDim.get()) {
        platform::WidgetTween::Fade(*dim, 1.f, kDimSeconds).SetEase(platform::Ease::OutCubic);
    }
    if (platform::GameObject* panel = panelRight.get()) {
        platform::TransformTween::AnchorMoveX(panel->transform(), 0.f, kSlideSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
}

// Resets at once, with no closing animation. The tweens are killed first: a screen closed 0.1 s
// after opening still has its 0.2 s slide running, and that would overwrite the position set here.
void PanelSetting::PopupPanelOut() {
    if (platform::Image* dim = backDim.get()) {
        platform::Tween::Kill(*dim);
        dim->alpha(0.f);
    }
    if (platform::GameObject* panel = panelRight.get()) {
        platform::Tween::Kill(panel->transform());
        MoveX(*panel, kPanelOutX);
    }
}

void PanelSetting::ClickClose() {
    Play("common_btn_close");
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->MenuIn(kMenuSeconds);
    }
    SaveSetting();
    if (ILobbyBadges* badges = ILobbyBadges::slot.get()) {
        badges->Check_HiddenMenu();
    }
    // Switched off last, since this leads to OnDisable, which drops the language subscription and
    // resets the panel.
    gameObject().SetActive(false);
}

// Covers the push flag alone; the music and sound flags are stored by their own click handlers.
void PanelSetting::SaveSetting() {
    World::Instance()->isPush = _bPush;
    Prefs2::SetBool(kPushKey, _bPush);
}

void PanelSetting::OnLocalizeChanged() {
    RefreshLanguageButton();
    RefreshAccountSection();
}

// ---- switches -----------------------------------------------------------------------------------------

void PanelSetting::ShowSwitch(const platform::Ref<PanelSettingSwitch>& button, bool muted, float time) {
    if (PanelSettingSwitch* live = button.get()) {
        // The flags mean muted, so true shows the switch as off.
        if (muted) {
            live->StwitchOff(time);
        } else {
            live->StwitchOn(time);
        }
    }
}

void PanelSetting::CheckWifi() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->CheckWifi({});
    }
}

void PanelSetting::SetData() {
    _bBGM = Prefs2::GetBool(kBgmKey);
    _bSound = Prefs2::GetBool(kSoundKey);
    // Has no switch to draw here, but must be loaded: ClickClose writes _bPush back, and without
    // this line it would store the initial true over the player's choice.
    _bPush = Prefs2::GetBool(kPushKey);
    // A time of 0 shows the stored state without the 0.1 s movement that a press gets.
    ShowSwitch(buttonStwitchBgm, _bBGM, 0.f);
    ShowSwitch(buttonStwitchSound, _bSound, 0.f);
    CheckWifi();
}

void PanelSetting::ClickBGM() {
    Play("common_btn_option");
    _bBGM = !_bBGM;
    // World gets the new flag before playback is touched, so whatever reads it during the calls
    // below sees the new state. With _bBGM going from false to true, the switch moves to off and
    // both the music and the ambience stop; the next press starts both again.
    World::Instance()->isBGMmute = _bBGM;
    Prefs2::SetBool(kBgmKey, _bBGM);
    ShowSwitch(buttonStwitchBgm, _bBGM, kSwitchSeconds);
    SoundManager& sound = *SoundManager::Instance();
    if (_bBGM) {
        sound.StopBGM();
        sound.StopSubBGM();
    } else {
        sound.PlayBGM("bgm_lobby_default");
        sound.PlaySubBGM("lobby_amb_default");
    }
}

void PanelSetting::ClickSound() {
    // The click effect is requested while isSOUNDmute still has its old value.
    Play("common_btn_option");
    _bSound = !_bSound;
    ShowSwitch(buttonStwitchSound, _bSound, kSwitchSeconds);
    World::Instance()->isSOUNDmute = _bSound;
    Prefs2::SetBool(kSoundKey, _bSound);
}

void PanelSetting::ClickPush() {
    Play("common_btn_option");
    _bPush = !_bPush;
    // Stored at once, so that a screen closed by the back key keeps it too.
    SaveSetting();
}

// ---- links --------------------------------------------------------------------------------------------

void PanelSetting::ClickMission() {
    Play("common_btn_in");
}

void PanelSetting::ClickCallCenter() {
    Play("common_btn_in");
}

void PanelSetting::ClickNotice() {
    Play("common_btn_in");
    MgrNetwork::Instance()->OpenPanelNews();
}

void PanelSetting::ClickSynopsis() {
    if (platform::Camera* camera = platform::Camera::main()) {
        camera->enabled(false);
    }
    SoundManager::Instance()->StopBGM();
    if (platform::Object::Instantiate(objSynopsis, platform::Vector3{}, 0.f) == nullptr) {
        platform::Log::Error("[PanelSetting] No template " + objSynopsis + " to replay the intro with");
    }
    Play("common_btn_in");
}

void PanelSetting::ClickLanguage() {
    Play("common_btn_in");
    if (PanelSettingLanguage* language = panelLanguage.get()) {
        language->gameObject().SetActive(true);
    }
}

void PanelSetting::RefreshLanguageButton() {
    if (platform::Text* text = buttonLanguageText.get()) {
        // Looks up the current language on each call, so the same method serves both an opening
        // screen and a language change.
        text->text(PanelSettingLanguage::GetDisplayName(PanelSettingLanguage::GetCurrentLanguageIndex()));
    }
}

// ---- cloud save and load ------------------------------------------------------------------------------

void PanelSetting::ClickSave() {
    Play("common_btn_in");
    CheckWifi();
    MgrNetwork::Instance()->Vunto_SaveData().Forget();
}

void PanelSetting::ClickLoad() {
    // While a confirmed load is pending, the question is not opened again.
    if (_isLoading) {
        return;
    }
    Play("common_btn_in");
    ScreenLayout::Show(objPopupLoadData, true);
}

void PanelSetting::ClickOK_PopupLoadData() {
    // The same guard as in ClickLoad, needed because a second press on the popup's own button
    // would otherwise start a second load.
    if (_isLoading) {
        return;
    }
    // Must be set before the request: set afterwards, it would undo a clearing that came during
    // the call and block every later load until cancelled.
    _isLoading = true;
    Play("common_btn_close");
    ScreenLayout::Show(objPopupLoadData, false);
    CheckWifi();
    // An ending that comes at once (no account to load for) clears the flag before this returns.
    MgrNetwork::Instance()->Vunto_LoadDataAsync(true, true).Forget();
}

void PanelSetting::ClickClosePopupLoadData() {
    Play("common_btn_close");
    ScreenLayout::Show(objPopupLoadData, false);
    // Called whether or not a load was confirmed, so this button serves both to dismiss the
    // question and to cancel a running load.
    MgrNetwork::Instance()->CancelLoadDataRequest();
    _isLoading = false;
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->SetLoading(false);
    }
}

// Overrides the interface's method, so code that knows only IPanelSetting can let the next load
// through.
void PanelSetting::ResetLoadingFlag() {
    _isLoading = false;
}
