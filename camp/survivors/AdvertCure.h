#pragma once

#include <cstdint>
#include <optional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace camp {

// The heal of an infected survivor by a rewarded advert, shared by the screens that offer it when no
// serum is left: the advert plays, and only one watched to the end cures, and saves. The survivor is
// followed, not its place, since an exile meanwhile may move it in the list. Nothing is cured once the
// screen that asked is gone (its token cancelled), nor when the survivor left the list.
class AdvertCure {
public:
    // The position of the survivor cured, or nothing.
    static platform::Task<std::optional<int32_t>> Run(int32_t index, platform::CancellationToken screenGone);
};

}  // namespace camp
