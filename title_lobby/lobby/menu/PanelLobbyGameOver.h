#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The camp's game-over: it names the cause (no water, no food, or the broken wall) and fades in over a
// pulsing red dim. Its buttons belong to the defeat panel that carries it.
class PanelLobbyGameOver : public platform::Behaviour {
public:
    platform::Ref<platform::CanvasGroup> backDim;
    platform::Ref<platform::CanvasGroup> titleObject;
    platform::Ref<platform::CanvasGroup> redDim;
    platform::Ref<platform::CanvasGroup> bottomGroup;
    platform::Ref<platform::GameObject> buttonLeft;
    platform::Ref<platform::GameObject> buttonRight;
    // 0 food, 1 water, 2 wall.
    std::array<platform::Ref<platform::GameObject>, 3> panels;
    platform::Ref<platform::Text> textCountParts;

    void GameOverWater();
    void GameOverFood();
    void GameOverShield();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCause(std::size_t index);
};
