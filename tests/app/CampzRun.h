#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace campz::test {

// A run of the campz binary to its own end: its exit status, every line it printed and every line of
// its standard error (the engine's log).
struct CampzRun {
    std::optional<int> status;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::size_t CountStarting(const std::string& prefix) const {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    // Every line, for a failure's message.
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        for (const std::string& line : errors) {
            text += "stderr: " + line + "\n";
        }
        return text;
    }

    // Runs campz with the arguments until it ends, or kills it after the limit (no status then).
    static CampzRun Of(const std::vector<std::string>& arguments, std::chrono::milliseconds limit) {
        const TempDir errorDir;
        const std::filesystem::path errorFile = errorDir.path() / "stderr.txt";
        ChildProcess campz(CAMPZ_APP_PATH, arguments, errorFile);
        EXPECT_TRUE(campz.started());
        CampzRun run;
        run.status = campz.WaitForExit(limit);
        while (std::optional<std::string> line = campz.WaitForLine("", std::chrono::milliseconds(0))) {
            run.lines.push_back(*line);
        }
        std::ifstream errors(errorFile);
        for (std::string line; std::getline(errors, line);) {
            run.errors.push_back(line);
        }
        return run;
    }
};

// The address a dev server started with "--port 0" listens on, from its "listening on" line; "" when it
// printed none within the limit.
inline std::string DevServerAddress(ChildProcess& server, std::chrono::milliseconds limit) {
    return ListeningAddress(server.WaitForLine("listening on", limit).value_or(""));
}

}  // namespace campz::test
