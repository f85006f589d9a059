#pragma once

#include "app/FrameworkBoot.h"
#include "platform/tasks/Task.h"

// The game's start after the framework's boot, as far as the game state goes, standing in for the title
// and one day of play: the save gates open, the login sync runs when the account holds a bearer token (a
// failed sync is reported and the run goes on with the device's save), the game state loads or starts a
// new game, one day passes with its night, the world is saved and uploaded (the reply awaited), the
// server event log is flushed, and the engine quits, which runs the game's quit handlers. Each step is
// one line; none shows a token.
class GameBoot {
public:
    // Runs the steps; requests the engine's quit at the end.
    static platform::Task<void> RunAsync(FrameworkBoot::Report report);
};
