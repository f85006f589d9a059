#pragma once

#include "platform/scene/Behaviour.h"

// The raid scene's own object: it has no fields and does nothing.
class CtrRaid : public platform::Behaviour {};
