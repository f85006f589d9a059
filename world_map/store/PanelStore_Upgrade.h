#pragma once

#include "platform/scene/Behaviour.h"

// The store's upgrade tab; its rows (world_map/store/upgrade/) refresh themselves whenever it is shown.
class PanelStore_Upgrade : public platform::Behaviour {};
