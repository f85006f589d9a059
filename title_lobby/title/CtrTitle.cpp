/*
 * Drives the title from a black screen to the next scene. Start hides the notice and launches
 * StartAsync, which awaits the framework, the login and the server load in turn; the notice's fade
 * then calls ClickStart, whose fade to black calls PlayGame. The lightning runs beside this as a
 * routine, and music and some effects wait in their own tasks until SoundManager reports its
 * sounds ready. Tween callbacks hold a Ref to the title and test it first, since they may run
 * after the title is gone.
 */
#include "title_lobby/title/CtrTitle.h"

#include <exception>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "game_state/ads/ADManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/LocalizedLoadingText.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/mail/MailService.h"
#include "title_lobby/settings/PanelSettingLanguage.h"
#include "title_lobby/title/CarControl.h"
#include "title_lobby/ui/LoadingProgressBar.h"

namespace {

using Self = platform::Ref<CtrTitle>;

// The sky panels' flash opacities by position; panels past the table flash fully.
constexpr std::array<float, 3> kPanelFlashAlpha = {1.0f, CtrTitle::LIGHTNING_PANEL_DIM_ALPHA, 1.0f};

bool HasBearerToken() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    return account != nullptr && account->HasBearerToken();
}

std::string WhatOf(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown fault";
    }
}

// Kills the earlier fade before setting the opacity, or two fades would write it at once. This
// does happen: a second strike comes 0.3 s after the first, when a fade of 0.5 s still has 0.2 s
// to run.
void FlashThenFade(platform::SpriteRenderer& sprite, float alpha, float fadeSeconds) {
    platform::Tween::Kill(sprite);
    sprite.alpha(alpha);
    const platform::Tween fade = platform::WidgetTween::Fade(sprite, 0.f, fadeSeconds);
}

}  // namespace

CtrTitle* CtrTitle::Instance() {
    return dynamic_cast<CtrTitle*>(ICtrTitle::slot.get());
}

void CtrTitle::Awake() {
    ICtrTitle::slot.Fill(*this);
}

void CtrTitle::OnDestroy() {
    // Clears the slot only while it still holds this title; a newer title may have filled it
    // before this one is destroyed.
    if (ICtrTitle::slot.get() == this) {
        ICtrTitle::slot.Clear();
    }
}

// Sets the starting opacities that the later fades count on: the cover goes from 1 to 0 and the
// notice from 0 to 1. They are set before StartAsync begins, because it starts the cover's fade.
void CtrTitle::Start() {
    if (platform::Image* cover = blackFade.get()) {
        cover->alpha(1.f);
    }
    for (const platform::Ref<platform::Image>* image : {&imageCopyRight, &imagePressToPlay}) {
        if (platform::Image* live = image->get()) {
            live->alpha(0.f);
        }
    }
    StartAsync().Forget();
}

void CtrTitle::OnDisable() {
    for (const platform::Ref<platform::Image>* image : {&blackFade, &imageCopyRight, &imagePressToPlay}) {
        if (const platform::Image* live = image->get()) {
            platform::Tween::Kill(*live);
        }
    }
    // The bolts in lightingSprite are left out because LightEffectOne switches their objects on
    // and off and never tweens them.
    for (const auto* sprites : {&lightingPanel, &spriteObject}) {
        for (const platform::Ref<platform::SpriteRenderer>& sprite : *sprites) {
            if (sprite.alive()) {
                platform::Tween::Kill(*sprite);
            }
        }
    }
    // Timed routines stop with the object by themselves.
    _loadingRoutine = {};
}

void CtrTitle::WarnStep(std::string_view step, std::string_view what) {
    platform::Log::Warning("[CtrTitle] " + std::string(step) +
                           " failed, going on with the device's data: " + std::string(what));
}

platform::Task<void> CtrTitle::StartAsync() {
    const Self self(this);
    const platform::CancellationToken token = destroyCancellationToken();
    if (GameManager* manager = GameManager::ExistingInstance()) {
        if (PanelLoading* loading = manager->_PanelLoading.get()) {
            loading->LoadingOff();
        }
    }
    platform::Log::Info("[Mode] LiveMode");
    PanelSettingLanguage::InitializeLanguageIfNotSet();
    platform::Preferences& prefs = platform::Engine::Current().preferences();
    // An unset key reads as 0, which marks the first launch. The key is set at once, so a later
    // start reads 1 and leaves _isFirstLaunch false; ResetFBPage uses the flag.
    if (prefs.GetInt(kInitLoadKey, 0) == 0) {
        prefs.SetInt(kInitLoadKey, 1);
        _isFirstLaunch = true;
    }
#ifdef CAMPZ_DEBUG_OPTIONS
    if (bDeleteData) {
        prefs.DeleteAll();
    }
#endif
    // The lightning starts only when the cover has fully cleared, after FADE_DURATION (2 s), and
    // only if the title is still alive and active by then.
    if (platform::Image* cover = blackFade.get()) {
        platform::WidgetTween::Fade(*cover, 0.f, FADE_DURATION)
            .SetEase(platform::Ease::Linear)
            .OnComplete([self] {
                if (CtrTitle* title = self.get();
                    title != nullptr && title->gameObject().activeInHierarchy()) {
                    title->StartCoroutine(title->LightningRoutine());
                }
            });
    }
    if (CarControl* car = _CarControl.get()) {
        car->CarStart();
    }
    World::Instance()->bStart = true;
    // PlayWhenSoundsReady waits for this flag. This sequence does not preload sounds, so it raises
    // the flag itself; otherwise the music asked for below could wait without end.
    SoundManager::Instance()->IsSoundPreloaded(true);
    platform::Engine::Current().System<platform::AudioSystem>().volume(1.f);
    _PlayBGMWhenReady().Forget();

    try {
        platform::Task<void> framework = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, true, true);
        co_await framework;
    } catch (const std::exception& error) {
        WarnStep("Managers.InitAsync", error.what());
    }
    // The title may have been destroyed while the task was suspended, so no member is touched
    // before this check; the same test follows the login and the server load.
    if (!self.alive()) {
        co_return;
    }
    StartLoadingText();
    try {
        ADManager::Instance()->Initialize();
    } catch (const std::exception& error) {
        WarnStep("ADManager.Initialize", error.what());
    }
    if (UI::LoadingProgressBar* bar = loadingProgressBar.get()) {
        bar->Show();
        bar->UpdateProgress(0.f, "로그인 중...");
    }
    platform::Task<void> signIn = SignInAsync();
    co_await signIn;
    if (!self.alive()) {
        co_return;
    }
    if (!HasBearerToken()) {
        platform::Log::Warning(kNoTokenWarning);
    } else {
        // LoadServerDataAsync reports its own failures and returns normally, so the mail service
        // starts whenever there is a token, even if the load failed.
        platform::Task<void> serverLoad = LoadServerDataAsync();
        co_await serverLoad;
        if (!self.alive()) {
            co_return;
        }
        Service::Mail::MailService::Instance().Init();
    }
    // Comes after the server load so that the game state is built once the server's save has been
    // dealt with, and before FadeInNotice, because PlayGame picks the next scene from the world's
    // player list.
    World::Instance()->InitializeData();
    if (UI::LoadingProgressBar* bar = loadingProgressBar.get()) {
        bar->UpdateProgress(1.f, "로그인 완료!");
        platform::WaitAwaiter shown = platform::Delay(kLoginDoneMilliseconds, token);
        co_await shown;
        if (UI::LoadingProgressBar* still = self->loadingProgressBar.get()) {
            still->Hide();
        }
    }
    self->FadeInNotice();
}

// Turns a login fault of any type into a warning, so the caller can await it without a handler and
// then judge the result by HasBearerToken.
platform::Task<void> CtrTitle::SignInAsync() {
    OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    if (account == nullptr) {
        // No account manager: the start goes on as without a token.
        co_return;
    }
    std::exception_ptr fault;
    try {
        platform::Task<bool> login = account->LoginAsync(account->LinkedLoginType());
        // The answer is not looked at: the token decides what follows.
        co_await login;
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault) {
        WarnStep("LoginAsync", WhatOf(fault));
    }
}

// The load can fail in two ways, by a returned Outcome without success or by an exception. Both
// end as a warning under the same step name, and the caller goes on.
platform::Task<void> CtrTitle::LoadServerDataAsync() {
    std::exception_ptr fault;
    try {
        platform::Task<OrvaneLib::Outcome<>> load = MgrNetwork::Instance()->LoadServerDataAsync();
        const OrvaneLib::Outcome<> loaded = co_await load;
        if (!loaded) {
            WarnStep("MgrNetwork.LoadServerDataAsync", loaded.failure().message);
        }
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault) {
        WarnStep("MgrNetwork.LoadServerDataAsync", WhatOf(fault));
    }
}

// The start step hangs on the end of this fade. With no notice image there is no tween to
// complete, so the callback is called directly; otherwise the sequence would stop here.
void CtrTitle::FadeInNotice() {
    platform::Image* notice = imageCopyRight.get();
    const Self self(this);
    const auto faded = [self] {
        if (CtrTitle* title = self.get()) {
            title->StopLoadingText();
            title->ClickStart();
        }
    };
    if (notice == nullptr) {
        faded();
        return;
    }
    platform::WidgetTween::Fade(*notice, 1.f, COPYRIGHT_FADE_DURATION)
        .SetEase(platform::Ease::Linear)
        .OnComplete(faded);
}

void CtrTitle::StartLoadingText() {
    if (platform::Text* text = textLoading.get()) {
        text->gameObject().SetActive(true);
    }
    _loadingRoutine = StartCoroutine(LoadingTextRoutine());
}

void CtrTitle::StopLoadingText() {
    if (_loadingRoutine) {
        StopCoroutine(_loadingRoutine);
        _loadingRoutine = {};
    }
    if (platform::Text* text = textLoading.get()) {
        text->gameObject().SetActive(false);
    }
}

// Counts from 0 up to the last entry of Dots, then wraps to 0, one step every 0.4 s. The loop has
// no end of its own: StopLoadingText or the disabling of the object stops it.
platform::Routine CtrTitle::LoadingTextRoutine() {
    for (std::int32_t dots = 0;;
         dots = (dots + 1) % static_cast<std::int32_t>(LocalizedLoadingText::Dots.size())) {
        if (platform::Text* text = textLoading.get()) {
            text->text(LocalizedLoadingText::FormatDots(dots));
        }
        co_await platform::WaitForSeconds(kLoadingDotsSeconds);
    }
}

// Reached both from the notice's fade and from ResetFBPage. The flag is set before any work, so
// whichever comes second returns at once and the scene is not loaded twice.
void CtrTitle::ClickStart() {
    if (_isStartClick) {
        return;
    }
    _isStartClick = true;
    MgrNetwork* network = MgrNetwork::Instance();
    if (network != nullptr) {
        const bool reachable = platform::Engine::Current().application().internetReachability() !=
                               platform::NetworkReachability::NotReachable;
        if (reachable && !network->bVuntoAccessToken) {
            network->SetInfo();
        }
        network->SendServiceInit();
    }
    if (platform::GameObject* page = obj_Login_02.get(); page != nullptr && page->activeSelf()) {
        page->SetActive(false);
    }
    if (platform::Image* button = startImage.get()) {
        platform::WidgetTween::Fade(*button, 0.f, START_BLINK_DURATION)
            .SetEase(platform::Ease::OutCubic)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    SoundManager::Instance()->PlayEffect("title_btn_start");
    const Self self(this);
    const auto faded = [self] {
        if (CtrTitle* title = self.get()) {
            title->PlayGame();
        }
    };
    platform::Image* cover = blackFade.get();
    if (cover == nullptr) {
        faded();
        return;
    }
    // The opening fade may still hold the cover, so it is killed before the new fade from 0 to 1
    // starts, which takes one second and ends in PlayGame.
    platform::Tween::Kill(*cover);
    cover->alpha(0.f);
    platform::WidgetTween::Fade(*cover, 1.f, 1.f).SetEase(platform::Ease::Linear).OnComplete(faded);
}

void CtrTitle::PlayGame() {
    if (CarControl* car = _CarControl.get()) {
        car->StopSound();
    }
    SoundManager& sound = *SoundManager::Instance();
    sound.StopBGM();
    sound.StopSubBGM();
    sound.StopEffectSound();
    for (const platform::Ref<platform::GameObject>* page : {&obj_FaceBook, &obj_Login_01, &obj_Login_02}) {
        if (platform::GameObject* live = page->get()) {
            live->SetActive(false);
        }
    }
    platform::Engine::Current().preferences().SetInt(kInitLoadKey, 1);
    World& world = *World::Instance();
    const std::string_view next = world.listPlayer.empty() ? kSynopsisScene : kLobbyScene;
    // The story intro opens without the loading screen (and so without its save first).
    world.LoadScene(std::string(next), next != kSynopsisScene);
}

void CtrTitle::TitleReady() {
    if (platform::GameObject* logo = titleAnim.get()) {
        logo->SetActive(true);
    }
    _PlayEffectWhenReady("title_sfx_title_in").Forget();
}

void CtrTitle::ClickFBLogin() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
}

void CtrTitle::ClickGuestLogin() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    if (platform::GameObject* first = obj_Login_01.get()) {
        first->SetActive(false);
    }
    if (platform::GameObject* second = obj_Login_02.get()) {
        second->SetActive(true);
    }
    _isGuestLoginSelected = true;
}

// Closes the login pages in any case, but starts the game only on a first launch or after a guest
// login was chosen; otherwise the title stays as it is.
void CtrTitle::ResetFBPage() {
    for (const platform::Ref<platform::GameObject>* page : {&obj_FaceBook, &obj_Login_01, &obj_Login_02}) {
        if (platform::GameObject* live = page->get()) {
            live->SetActive(false);
        }
    }
    if (_isFirstLaunch || _isGuestLoginSelected) {
        ClickStart();
    }
}

// The mute setting is read when the sounds are ready, not when this is called, so a change made
// during the wait still counts. With no World yet, nothing plays.
platform::Task<void> CtrTitle::_PlayBGMWhenReady() {
    return PlayWhenSoundsReady([](SoundManager& sound) {
        if (const World* world = World::ExistingInstance(); world != nullptr && !world->isBGMmute) {
            sound.PlayBGM("bgm_title_default");
            sound.PlaySubBGM("bgm_title_rain");
        }
    });
}

// Takes and captures the name by value because the effect may play well after the caller's string
// is gone.
platform::Task<void> CtrTitle::_PlayEffectWhenReady(std::string soundName) {
    return PlayWhenSoundsReady([soundName](SoundManager& sound) { sound.PlayEffect(soundName); });
}

platform::Task<void> CtrTitle::PlayWhenSoundsReady(std::function<void(SoundManager&)> play) {
    try {
        platform::WaitAwaiter ready = platform::WaitUntil(
            [] {
                const SoundManager* sound = SoundManager::ExistingInstance();
                return sound != nullptr && sound->IsSoundPreloaded();
            },
            destroyCancellationToken());
        co_await ready;
        if (SoundManager* sound = SoundManager::ExistingInstance()) {
            play(*sound);
        }
    } catch (...) {
        // No sound, and nothing to tell: the wait ended with the title, or the sound failed.
    }
}

void CtrTitle::_UpdateLoadingProgress(float progress, std::string text) {
    if (UI::LoadingProgressBar* bar = loadingProgressBar.get()) {
        bar->UpdateProgress(progress, std::move(text));
    }
}

// Flashes at once, then again after 4 to 6 s. RangeInt leaves out its upper bound, so the draw is
// 0 to 9, and 5 to 9 bring a second flash 0.3 s later: half of the time.
platform::Routine CtrTitle::LightningRoutine() {
    platform::RandomSource& random = platform::Engine::Current().random();
    while (gameObject().activeInHierarchy()) {
        LightEffectOne();
        if (random.RangeInt(0, 10) >= 5) {
            co_await platform::WaitForSeconds(LIGHTNING_DOUBLE_STRIKE_DELAY);
            LightEffectOne();
        }
        co_await platform::WaitForSeconds(random.RangeFloat(LIGHTNING_MIN_INTERVAL, LIGHTNING_MAX_INTERVAL));
    }
}

// One fade time is drawn for the whole flash, so panels and sprites go dark together.
void CtrTitle::LightEffectOne() {
    platform::RandomSource& random = platform::Engine::Current().random();
    const float fadeSeconds = random.RangeFloat(LIGHTNING_FADE_MIN, LIGHTNING_FADE_MAX);
    for (std::size_t i = 0; i < lightingPanel.size(); ++i) {
        if (platform::SpriteRenderer* panel = lightingPanel[i].get()) {
            // The second panel flashes at 0.1 and the other two in the table at 1; a fourth panel,
            // at index 3, lies past the table and gets 1 as well.
            FlashThenFade(*panel, i < kPanelFlashAlpha.size() ? kPanelFlashAlpha[i] : 1.f, fadeSeconds);
        }
    }
    for (const platform::Ref<platform::SpriteRenderer>& sprite : spriteObject) {
        if (sprite.alive()) {
            FlashThenFade(*sprite, 1.f, fadeSeconds);
        }
    }
    if (lightingSprite.empty()) {
        return;
    }
    for (const platform::Ref<platform::SpriteRenderer>& bolt : lightingSprite) {
        if (bolt.alive()) {
            bolt->gameObject().SetActive(false);
        }
    }
    const std::int32_t chosen = random.RangeInt(0, static_cast<std::int32_t>(lightingSprite.size()));
    if (platform::SpriteRenderer* bolt = lightingSprite[static_cast<std::size_t>(chosen)].get()) {
        bolt->gameObject().SetActive(true);
    }
    // Sounds pair with bolts by position. With five bolts, a draw of 1 plays title_Lighting_02,
    // while a draw of 3 or 4 flashes without a sound.
    if (chosen < static_cast<std::int32_t>(LightningSounds.size())) {
        _PlayEffectWhenReady(std::string(LightningSounds[static_cast<std::size_t>(chosen)])).Forget();
    }
}
