#pragma once

#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/ISystemManager.h"
#include "framework/system/ISystemImpl.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The app-wide reaction to the app going to the background and coming back. A loss silences audio
// (paused on Android, muted elsewhere), stops game time and raises OnBackground; a gain brings sound and
// the time scale of the loss back, restarts the playlist's clip and raises OnForeground. It takes its
// reports from the service locator's focus glue, which drops repeats, so a loss and a gain alternate.
class SystemManager : public SingletonMB<SystemManager>, public ISystemManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.SystemManager";

    // Keeps the time scale and master volume of this moment for a first gain, makes the build target's
    // focus source on the child "System" (SystemIOS on iOS, SystemToss in the host app, SystemAndroid
    // elsewhere) and starts it with the handler. Run again, it keeps the source it made
    // and hands it the new handler.
    platform::Task<void> InitAsync(FocusHandler focusHandler);

    // A failure of a subscriber passes to the caller.
    void OnFocus(bool isFocus);

    platform::Event<>& OnBackground() override { return _onBackground; }
    platform::Event<>& OnForeground() override { return _onForeground; }

    // The focus source; null before InitAsync.
    ISystemImpl* impl() const { return _impl.get(); }

private:
    void GoToBackground();
    void ComeToForeground();
    static bool PausesAudio();
    static void RestartPlaylistClip();

    ManagerRef<ISystemImpl> _impl;
    platform::Event<> _onBackground;
    platform::Event<> _onForeground;
    // What a gain restores. Until InitAsync fills them, the engine's own defaults.
    float _originTimeScale = 1.f;
    float _originVolume = 1.f;
};

}  // namespace OrvaneLib
