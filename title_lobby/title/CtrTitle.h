#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game_state/screens/ICtrTitle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Task.h"

namespace platform {
class Image;
class SpriteRenderer;
class Text;
}  // namespace platform

namespace UI {
class LoadingProgressBar;
}

class CarControl;
class SoundManager;

// The title scene's controller: it drives the start of every run. The start-up sequence settles the
// language, marks the first launch, fades the title in, starts the framework, adverts and the login,
// fetches the server's save when the player holds a token (and starts the mail service), loads the game
// state, and runs the start step by itself once the notice has faded in. The start step fades to black
// and opens the lobby, or the story intro for a player without survivors.
//
// The sequence is one task, started when the title starts, that ends with the title object. A step that
// throws (the framework's start, adverts, the login, the server load) is logged as a warning naming the
// step, and the sequence goes on with the device's data, so that the next scene always loads.
class CtrTitle : public platform::Behaviour, public ICtrTitle {
public:
    static constexpr float FADE_DURATION = 2.0f;
    static constexpr float COPYRIGHT_FADE_DURATION = 1.0f;
    static constexpr float START_BLINK_DURATION = 0.15f;
    static constexpr float LIGHTNING_MIN_INTERVAL = 4.0f;
    static constexpr float LIGHTNING_MAX_INTERVAL = 6.0f;
    static constexpr float LIGHTNING_DOUBLE_STRIKE_DELAY = 0.3f;
    static constexpr float LIGHTNING_FADE_MIN = 0.15f;
    static constexpr float LIGHTNING_FADE_MAX = 0.5f;
    static constexpr float LIGHTNING_PANEL_DIM_ALPHA = 0.1f;
    static constexpr float kLoadingDotsSeconds = 0.4f;
    static constexpr std::int64_t kLoginDoneMilliseconds = 300;
    static constexpr std::array<std::string_view, 3> LightningSounds = {
        "title_Lighting_01", "title_Lighting_02", "title_Lighting_03"};
    static constexpr std::string_view kLobbyScene = "Lobby Main";
    static constexpr std::string_view kSynopsisScene = "Synopsis";
    static constexpr std::string_view kInitLoadKey = "InitLoad";
    static constexpr std::string_view kNoTokenWarning =
        "[CtrTitle] HasBearerToken=false — 서버 데이터 미수신, 로컬 데이터로 진행";

    // The live title controller, or null.
    static CtrTitle* Instance();

    platform::GameObject* objUpdateCheck() override { return objUpdateCheck_.get(); }
    void objUpdateCheck(platform::GameObject& prompt) { objUpdateCheck_ = prompt; }

    platform::Ref<platform::Image> blackFade;
    platform::Ref<platform::Image> imageCopyRight;
    platform::Ref<platform::Image> imagePressToPlay;
    platform::Ref<platform::Text> textLoading;
    platform::Ref<platform::GameObject> obj_FaceBook;
    platform::Ref<platform::GameObject> obj_FaceBookTooptip;
    platform::Ref<platform::GameObject> obj_Login_01;
    platform::Ref<platform::GameObject> obj_Login_02;
    platform::Ref<platform::GameObject> objWarningData;
    platform::Ref<UI::LoadingProgressBar> loadingProgressBar;
    platform::Ref<platform::GameObject> titleAnim;
    std::vector<platform::Ref<platform::SpriteRenderer>> lightingPanel;
    std::vector<platform::Ref<platform::SpriteRenderer>> lightingSprite;
    std::vector<platform::Ref<platform::SpriteRenderer>> spriteObject;
    platform::Ref<platform::Image> startImage;
    platform::Ref<CarControl> _CarControl;
#ifdef CAMPZ_DEBUG_OPTIONS
    // A development switch: every preference is deleted at the start.
    bool bDeleteData = false;
#endif
    bool _isFirstLaunch = false;
    bool _isGuestLoginSelected = false;
    bool _isStartClick = false;
    platform::RoutineHandle _loadingRoutine;

    // The start-up sequence; fire and forget.
    platform::Task<void> StartAsync();
    // The start step, once per title object.
    void ClickStart();
    // Leaves the title for the next scene.
    void PlayGame();
    // Shows the title logo and plays its sound once sounds are ready.
    void TitleReady();
    void ClickFBLogin();
    void ClickGuestLogin();
    void ResetFBPage();

    platform::Task<void> _PlayBGMWhenReady();
    platform::Task<void> _PlayEffectWhenReady(std::string soundName);
    void _UpdateLoadingProgress(float progress, std::string text);
    // The preparation of remote assets and sounds with its captions; the sequence does not call it.
    platform::Task<void> _InitRemoteAssetsAndPreloadSounds();
    // One lightning flash.
    void LightEffectOne();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Plays once sounds may be played, unless the title is gone by then.
    platform::Task<void> PlayWhenSoundsReady(std::function<void(SoundManager&)> play);
    platform::Task<void> SignInAsync();
    platform::Task<void> LoadServerDataAsync();
    platform::Routine LightningRoutine();
    platform::Routine LoadingTextRoutine();
    void StartLoadingText();
    void StopLoadingText();
    void ShowLoginDoneThenFadeIn();
    void FadeInNotice();
    static void WarnStep(std::string_view step, std::string_view what);

    platform::Ref<platform::GameObject> objUpdateCheck_;
};
