#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace camp {

// The training help of the survivor detail panel: what promoting a survivor takes. Closing removes it.
class PopupHelpTraining final : public platform::Behaviour {
public:
    void ClickClose() { platform::Object::Destroy(gameObject()); }
};

}  // namespace camp
