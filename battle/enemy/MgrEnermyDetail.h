/*
 * Null-tolerant shortcuts for code that runs against a battle scene. The lookups go through
 * references or singletons at each call and keep nothing, so a missing object or sound manager
 * turns the call into a no-op.
 */
#pragma once

#include <string_view>

#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "game_state/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The small scene helpers the enemy manager's files share.
namespace MgrEnermyDetail {

inline void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

inline void PlayEffect(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(name);
    }
}

// The battle's countdown, or null.
inline CountDown* Countdown() {
    // Null covers two cases, no running game and a game without a timer, so one test by the caller
    // is enough.
    CtrGame* game = CtrGame::Instance();
    return game != nullptr ? game->timer.get() : nullptr;
}

inline platform::RandomSource& Random() {
    return platform::Engine::Current().random();
}

}  // namespace MgrEnermyDetail
