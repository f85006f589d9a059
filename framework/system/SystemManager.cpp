#include "framework/system/SystemManager.h"

#include <string>
#include <utility>

#include "framework/Managers.h"
#include "framework/system/SystemAndroid.h"
#include "framework/system/SystemIOS.h"
#include "framework/system/SystemToss.h"
#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PlaylistController.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace OrvaneLib {

namespace {

// The web page reports focus as the Android build does.
void AddImplFor(platform::BuildTarget target, platform::GameObject& holder, ManagerRef<ISystemImpl>& field) {
    switch (target) {
        case platform::BuildTarget::iOS:
            field.Set(holder.AddComponent<SystemIOS>());
            return;
        case platform::BuildTarget::HostApp:
            field.Set(holder.AddComponent<SystemToss>());
            return;
        case platform::BuildTarget::Android:
        case platform::BuildTarget::Web:
            break;
    }
    field.Set(holder.AddComponent<SystemAndroid>());
}

}  // namespace

platform::Task<void> SystemManager::InitAsync(FocusHandler focusHandler) {
    _originTimeScale = platform::Time::timeScale();
    _originVolume = platform::AudioListener::volume();
    if (_impl.get() == nullptr) {
        platform::GameObject& child = platform::GameObject::Create("System", &gameObject());
        AddImplFor(platform::Engine::Current().application().target(), child, _impl);
    }
    return _impl.get()->InitAsync(std::move(focusHandler));
}

void SystemManager::OnFocus(bool isFocus) {
    if (isFocus) {
        ComeToForeground();
    } else {
        GoToBackground();
    }
}

void SystemManager::GoToBackground() {
    if (PausesAudio()) {
        platform::AudioListener::pause(true);
    } else {
        _originVolume = platform::AudioListener::volume();
        platform::AudioListener::volume(0.f);
    }
    // Kept as it is now, so a game already stopped stays stopped after the gain.
    _originTimeScale = platform::Time::timeScale();
    platform::Time::timeScale(0.f);
    _onBackground.Invoke();
}

void SystemManager::ComeToForeground() {
    if (PausesAudio()) {
        platform::AudioListener::pause(false);
    } else {
        platform::AudioListener::volume(_originVolume);
    }
    RestartPlaylistClip();
    platform::Time::timeScale(_originTimeScale);
    _onForeground.Invoke();
}

// Android pauses the audio output; the other systems mute it. Without the utility manager the OS is
// unknown, and muting is what works everywhere.
bool SystemManager::PausesAudio() {
    const IUtilManager* util = Managers::Util();
    return util != nullptr && util->OsType() == OsType::Android;
}

// The background music starts its clip again after the app comes back.
void SystemManager::RestartPlaylistClip() {
    platform::PlaylistController* playlist = platform::PlaylistController::Instance();
    if (playlist == nullptr || !playlist->currentClip()) {
        return;
    }
    const std::string clip = *playlist->currentClip();
    playlist->PlayClipByName(clip);
}

}  // namespace OrvaneLib
