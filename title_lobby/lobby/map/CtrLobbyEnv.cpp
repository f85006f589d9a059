/*
 * Decides once at start whether it rains, then loops forever showing the crow or the birds for a
 * few seconds between random pauses.
 */
#include "title_lobby/lobby/map/CtrLobbyEnv.h"

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {}  // namespace

void CtrLobbyEnv::Start() {
    // A draw of 0.12 is below kRainChance and brings rain; 0.45 does not.
    ScreenLayout::Show(objRain, platform::Engine::Current().random().Value01() < kRainChance);
    StartCoroutine(Birds());
}

platform::Routine CtrLobbyEnv::Birds() {
    platform::RandomSource& random = platform::Engine::Current().random();
    while (true) {
        co_await platform::WaitForSeconds(random.RangeFloat(kMinPause, kMaxPause));
        _bCrow = random.Value01() < 0.5f;
        // Chosen once per round, so the object hidden after the wait is the one that was shown.
        const platform::Ref<platform::GameObject>& shown = _bCrow ? objCrow : objBirds;
        ScreenLayout::Show(shown, true);
        co_await platform::WaitForSeconds(kShowSeconds);
        ScreenLayout::Show(shown, false);
    }
}
