#pragma once

#include "platform/scene/Behaviour.h"

namespace camp {

// The comparison view the stats popup's compare button shows; what it shows is set in its layout.
class PanelSearch_Compare final : public platform::Behaviour {};

}  // namespace camp
