#include "title_lobby/lobby/map/CtrLobbyEnv.h"

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/tasks/Wait.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

}  // namespace

void CtrLobbyEnv::Start() {
    Show(objRain, platform::Engine::Current().random().Value01() < kRainChance);
    StartCoroutine(Birds());
}

platform::Routine CtrLobbyEnv::Birds() {
    platform::RandomSource& random = platform::Engine::Current().random();
    while (true) {
        co_await platform::WaitForSeconds(random.RangeFloat(kMinPause, kMaxPause));
        _bCrow = random.Value01() < 0.5f;
        const platform::Ref<platform::GameObject>& shown = _bCrow ? objCrow : objBirds;
        Show(shown, true);
        co_await platform::WaitForSeconds(kShowSeconds);
        Show(shown, false);
    }
}
