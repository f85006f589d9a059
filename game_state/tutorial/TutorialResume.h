#pragma once

#include <cstdint>

#include "game_state/tutorial/TutorialStep.h"

class MgrTutorial;

// What a lobby entry shows again at the index it resumes at.
struct TutorialResume {
    int32_t index = 0;
    // The step clears at once instead.
    bool clears = false;
    LobbyLinkAction action = nullptr;
    // Shown only once this unlock state is 1; none: always.
    int32_t MgrTutorial::*gate = nullptr;
    TutorialToast toast;

    // The row for that index; none when a lobby entry there shows nothing.
    static const TutorialResume* Of(int32_t index);
};
