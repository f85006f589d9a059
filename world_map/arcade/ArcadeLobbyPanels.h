#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

class CtrArcadeLobby;

// The arcade lobby's panels of tickets, rewards and the survivor who plays, built in code inside the
// main view's right panel, with their popups under the arcade canvas (hidden until asked for).
class ArcadeLobbyPanels {
public:
    static constexpr std::string_view kChoiceRowTemplate = "Arcade/Arcade_PlayerChangeItem";

    // Registers the choice row's template.
    static void Register(platform::TemplateRegistry& templates);
    static void BuildPlayInfo(platform::GameObject& right, platform::GameObject& canvas,
                              CtrArcadeLobby& lobby);
    static void BuildPlayerInfo(platform::GameObject& right, platform::GameObject& canvas,
                                CtrArcadeLobby& lobby);
    static void BuildRewards(platform::GameObject& right, platform::GameObject& canvas);
};
