#pragma once

#include <string_view>

namespace platform {
class AnimationContent;
class GameObject;
}  // namespace platform

class LobbyController;

// The free and the special roulette of "Lobby Main", hidden on the panel canvas, and the taker of the
// gift box's spin items. Each wheel turns by the clip "Spin" of the controller "Roulette": it shifts
// the prize pictures a second in, stops the sparks at 3.5 s and ends the spin at 4 s.
class RouletteLayout {
public:
    static constexpr std::string_view kController = "Roulette";
    static constexpr std::string_view kSpinClip = "Spin";
    static constexpr std::string_view kIdleClip = "Idle";
    static constexpr float kSpinSeconds = 4.f;
    static constexpr float kChangeSlotAt = 1.f;
    static constexpr float kSparkStopAt = 3.5f;

    static void RegisterClips(platform::AnimationContent& content);
    static void Build(LobbyController& lobby, platform::GameObject& panels);
};
