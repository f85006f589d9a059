#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game_state/screens/ILobby_ResourceDataLink.h"

// A placement of the lobby's tutorial link.
using LobbyLinkAction = void (ILobby_ResourceDataLink::*)();

// A toast of the tutorial, by how long it stays: until the link clears it, the usual hold, or 4 seconds.
struct TutorialToast {
    enum class Kind { None, Tutorial, Timed, FourSeconds };
    Kind kind = Kind::None;
    // A localisation term.
    std::string_view term;
};

// One step of the tutorial, by its index (the count of steps done before it): what its entry shows in
// the lobby and how clearing it moves on.
struct TutorialStep {
    // How ClearStep leaves the step.
    enum class Advance {
        // The next step's entry runs (its hand follows at once).
        Entry,
        // Only the index moves: another scene or the lobby's own check shows the next step.
        Index,
        // The index moves and the store is unlocked and shown.
        IndexAndStore,
    };

    // "step_name" of its analytics event.
    std::string_view name;
    Advance advance = Advance::Index;
    // What the entry asks of the lobby link; none when the entry only sets the index.
    LobbyLinkAction entryAction = nullptr;
    TutorialToast entryToast;

    static constexpr int32_t kCount = 36;
    // The step at that index; none outside 0-35.
    static const TutorialStep* Of(int32_t index);
    // The first step of the block that the index lies in, where a lobby entry starts again; none once past
    // the guided part (the index then stays).
    static std::optional<int32_t> BlockStart(int32_t index);
};
