#pragma once

#include "platform/scene/Ref.h"

// Refreshes a piece of a camp panel's layout through its SetData; a piece the layout lacks is passed over.
class PanelRefresh {
public:
    template <class Piece>
    static void SetData(const platform::Ref<Piece>& piece) {
        if (Piece* live = piece.get()) {
            live->SetData();
        }
    }
};
