#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class LobbyController;

// The safe screen of "Lobby Main", hidden on the panel canvas: the title, the close button and the safe
// with its four wheels of ten digits 79 apart, its prize panels and its buttons.
class StrongBoxLayout {
public:
    static constexpr float kDistance = 79.f;
    static constexpr float kWheelSpacing = 160.f;

    static void Build(LobbyController& lobby, platform::GameObject& panels);
};
