#pragma once

#include "game_state/screens/ILobbyGiftSpin.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

// Takes the gift box's spin items to the lobby's roulettes: the other roulette hides, the chosen one
// shows and, a second later, spins without its button.
class GiftSpinStarter : public platform::Behaviour, public ILobbyGiftSpin {
public:
    static constexpr float kSpinDelaySeconds = 1.f;

    void StartGiftSpin(bool premium) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine StartSpinCo(bool premium);
};
