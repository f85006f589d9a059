#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace platform {
class TemplateRegistry;
}  // namespace platform

class CtrArcadeLobby;

// The arcade lobby's panels of tickets, rewards and the survivor who plays, built in code inside the
// main view's right panel, with their popups under the arcade canvas (hidden until asked for); and the
// combined arcade panel, hidden under the canvas, with the best records and the season rewards'
// explanation it opens.
class ArcadeLobbyPanels {
public:
    static constexpr std::string_view kChoiceRowTemplate = "Arcade/Arcade_PlayerChangeItem";

    // Registers the choice row's, the best records' (with their row) and the season rewards'
    // explanation's templates.
    static void Register(platform::TemplateRegistry& templates);
    // One tab button per weapon type across the top of a list, named button + type, each with its
    // highlight (highlight + type, hidden, letting presses through); a press calls the owner's handler
    // with the type while the owner lives. The highlights, by type.
    template <class Owner>
    static std::vector<platform::Image*> WeaponTabs(platform::GameObject& list, std::string_view button,
                                                    std::string_view highlight, Owner& owner,
                                                    void (Owner::*handler)(int32_t)) {
        return WeaponTabs(list, button, highlight,
                          [ref = platform::Ref<Owner>(owner), handler](int32_t type) {
                              if (Owner* live = ref.get()) {
                                  (live->*handler)(type);
                              }
                          });
    }
    static std::vector<platform::Image*> WeaponTabs(platform::GameObject& list, std::string_view button,
                                                    std::string_view highlight,
                                                    std::function<void(int32_t)> press);
    // A copy of the template under the parent at its origin with scale one, or null.
    static platform::GameObject* Open(std::string_view key, platform::GameObject& parent);
    static void BuildPlayInfo(platform::GameObject& right, platform::GameObject& canvas,
                              CtrArcadeLobby& lobby);
    static void BuildPlayerInfo(platform::GameObject& right, platform::GameObject& canvas,
                                CtrArcadeLobby& lobby);
    static void BuildRewards(platform::GameObject& right, platform::GameObject& canvas);
    // After the main view's panels, whose tickets and weapon it shows.
    static void BuildCombined(platform::GameObject& canvas, CtrArcadeLobby& lobby);
};
