#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameObject;
class Image;
class LocalizedText;
}  // namespace platform

// What the result panels share around their adverts and gift: the reachability query, the network
// warning, the rewarded advert bound to a panel's life, and the gift's label and picture.
class ResultAdvert {
public:
    static constexpr const char* kWarningPanel = "Panels/Popup_warning_networking";
    static constexpr float kWarningSeconds = 2.f;

    static bool Reachable();
    // The network warning under the parent at its local origin for 2 s, of real time or of game time.
    static platform::Routine ShowNetworkWarning(platform::GameObject& parent, bool realTime);
    // Whether the rewarded advert earned its reward; none when the panel went meanwhile (the advert runs
    // on without it) or there is no advert manager.
    static platform::Task<std::optional<bool>> ShowRewarded(platform::CancellationToken destroyed);
    // The timed gift's label and picture for the drawn index.
    static void ShowGift(int32_t index, platform::LocalizedText* label, platform::Image* image,
                         const std::vector<std::string>& sprites);
};
