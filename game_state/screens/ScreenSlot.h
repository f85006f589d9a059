#pragma once

#include <concepts>

#include "framework/ManagerRef.h"
#include "platform/scene/Component.h"

// Where the game state finds a screen of a higher layer (a lobby badge manager, a settings screen) while
// that screen exists. The game state declares the interface I with only the members it calls; the screen
// fills the slot when it starts and the slot empties by itself once the screen's object is destroyed. An
// empty slot means the screen does not exist, and the call is skipped.
template <class I>
class ScreenSlot {
public:
    template <class S>
    requires std::derived_from<S, platform::Component> && std::derived_from<S, I>
    void Fill(S& screen) { screen_.Set(screen); }
    void Clear() { screen_.reset(); }

    // The screen, or null.
    I* get() const { return screen_.get(); }

private:
    OrvaneLib::ManagerRef<I> screen_;
};
