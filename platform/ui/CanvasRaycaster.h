#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

// The switch through which a canvas takes touches. A canvas without one takes touches; a canvas whose
// raycaster is disabled is still drawn but takes none (a view turns it off together with its canvases).
class CanvasRaycaster : public Behaviour {};

}  // namespace platform
