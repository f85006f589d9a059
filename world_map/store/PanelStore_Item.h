#pragma once

#include "platform/scene/Behaviour.h"

// The store's item tab; its entries refresh themselves when it is shown.
class PanelStore_Item : public platform::Behaviour {};
