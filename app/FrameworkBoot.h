#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"
#include "platform/text/Json.h"

// The app's start as far as the framework goes: the framework's start-up, the player's login with the
// remembered login type (the guest's on a first run), the server clock and mail count that the login
// waits for, one document kept through the data store, and a clean quit. Each step is reported as one
// line (credentials masked, never a token). Without a reachable server the login fails and the run goes
// on offline with the device's data, as the title does without a token.
class FrameworkBoot {
public:
    // The document the boot keeps: how many runs have booted with this data folder.
    static constexpr std::string_view kBootRecordKey = "campz_boot";

    struct BootRecord {
        std::int32_t runs = 0;
        std::string lastRunUtc;
    };

    // Told each step's line.
    using Report = std::function<void(const std::string& line)>;

    // Runs the boot; a failure of the start-up passes to the caller. Requests the engine's quit when done.
    static platform::Task<void> RunAsync(Report report);
};

CAMPZ_JSON_RECORD(FrameworkBoot::BootRecord, runs, lastRunUtc)
