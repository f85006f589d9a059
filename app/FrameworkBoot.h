#pragma once

#include <functional>
#include <string>

#include "platform/tasks/Task.h"

// The app's start as far as the framework goes: the framework's start-up, the player's login with the
// remembered login type (the guest's on a first run), and the server clock and mail count that the login
// waits for. Each step is reported as one line (credentials masked, never a token). Without a reachable
// server the login fails and the run goes on offline with the device's data, as the title does without a
// token.
class FrameworkBoot {
public:
    // Told each step's line.
    using Report = std::function<void(const std::string& line)>;

    // Runs the boot; a failure of the start-up passes to the caller.
    static platform::Task<void> RunAsync(Report report);
};
