#pragma once

#include "platform/scene/Behaviour.h"

// The store's upgrade tab; its rows belong to the upgrade shop and refresh themselves when it is shown.
class PanelStore_Upgrade : public platform::Behaviour {};
