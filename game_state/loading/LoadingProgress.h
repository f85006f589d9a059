#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// The spinner a screen shows while it waits for a server reply. It closes itself after delayTime seconds
// of game time with an apology toast, unless the screen ends it first.
class LoadingProgress : public platform::Behaviour {
public:
    static constexpr std::string_view kTimeOutTerm = "죄송합니다. 잠시 후 다시 이용해 주세요.";
    static constexpr float kTurnSeconds = 0.5f;

    // Named on the screen's template. The time-out sends it a message without a name, which nothing
    // answers: the target is left as it is.
    platform::Ref<platform::GameObject> objTarget;
    // The spinning picture.
    platform::Ref<platform::GameObject> progressFill;
    float delayTime = 10.f;

    // Shows the spinner and (re)starts its time-out; an earlier time-out is stopped.
    void StartLoadingProgress(float _delayTime);
    platform::Routine AutoCloseCo();
    // Stops the spin, turns the picture back upright and hides the spinner.
    void EndLoadingProgress();

private:
    platform::RoutineHandle autoClose_;
};
