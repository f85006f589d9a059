#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/world_map/road/NewPlayerRoad.h"

namespace campz::test {

// The new player's road against the real dev server: its binary on a free port with a fresh state file,
// a fresh device and the real account manager, which signs in as a guest.
class DevServerRoad {
public:
    static constexpr auto kLimit = std::chrono::seconds(10);

    explicit DevServerRoad(std::uint32_t seed)
        : server_(CAMPZ_DEVSERVER_PATH, {"--port", "0", "--state", (state_.path() / "state.json").string()}) {
        address_ = ListeningAddress(server_.WaitForLine("listening on", kLimit).value_or(""));
        ScreenOptions options;
        options.scriptedAccount = false;
        options.serverUrl = address_;
        options.seed = seed;
        road_.emplace(options);
    }
    ~DevServerRoad() { server_.Terminate(kLimit); }
    DevServerRoad(const DevServerRoad&) = delete;
    DevServerRoad& operator=(const DevServerRoad&) = delete;

    NewPlayerRoad& road() { return *road_; }
    ScreenDriver& driver() { return road_->driver; }
    const std::string& address() const { return address_; }

    // Stops the server: what it logged since it began listening; empty when it did not stop cleanly.
    std::string StopServer() {
        EXPECT_EQ(server_.Terminate(kLimit), 0);
        return server_.unread();
    }

    // The whole log, for a failure's message.
    std::string Log() {
        std::string all;
        for (const std::string& line : driver().log()) {
            all += line + "\n";
        }
        return all;
    }

    // What a run shows, without what differs between runs by the clock and the server alone: the frame at
    // the head of each line, the dev server's port, the token and user key it chose, and the test's own
    // presses that found a button still covered.
    static std::vector<std::string> Comparable(const std::vector<std::string>& lines) {
        static const std::regex frame("^\\s*\\d+\\s*");
        static const std::regex port("127\\.0\\.0\\.1:\\d+");
        static const std::regex chosen("(token|user key) [0-9a-f]+");
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            if (line.ends_with("(no effect)")) {
                continue;
            }
            std::string plain = std::regex_replace(line, frame, "");
            plain = std::regex_replace(plain, port, "127.0.0.1:PORT");
            kept.push_back(std::regex_replace(plain, chosen, "$1 ****"));
        }
        return kept;
    }

    // Two runs' logs agree on the player's steps (scenes, loads, presses, toasts) in the same order. Against
    // a real server the frames a reply takes vary from run to run, and with them how often the engine's
    // random source is drawn before a battle, so the rest of the log is not compared here; the frame-exact
    // replay from one seed is the tokenless road's.
    static void ExpectSameRun(const std::vector<std::string>& first, const std::vector<std::string>& second) {
        EXPECT_EQ(Steps(first), Steps(second));
    }

private:
    static std::vector<std::string> Steps(const std::vector<std::string>& lines) {
        std::vector<std::string> steps;
        for (const std::string& line : lines) {
            for (const char* head : {"scene ", "load ", "press ", "toast "}) {
                if (line.starts_with(head)) {
                    steps.push_back(line);
                }
            }
        }
        return steps;
    }

    TempDir state_;
    ChildProcess server_;
    std::string address_;
    std::optional<NewPlayerRoad> road_;
};

}  // namespace campz::test
