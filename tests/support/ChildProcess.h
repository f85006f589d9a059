#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace campz::test {

// A program a test runs beside itself, its standard output read through a pipe (its standard error is
// the test's, or goes to a file when one is named). Waits are bounded by the pipe, not by sleeps: a line
// arrives, or the program's end closes the pipe. A program still running when this goes is killed.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // The first line of output from now on that contains the text; nothing when the output ends or the
    // limit passes first.
    std::optional<std::string> WaitForLine(std::string_view text, std::chrono::milliseconds limit);
    // Asks the program to stop (SIGTERM) and waits for it: its exit status, or nothing when it did not
    // end within the limit (it is killed then) or was ended by a signal.
    std::optional<int> Terminate(std::chrono::milliseconds limit);
    // Waits for the program to end by itself, as Terminate does without asking it to. The lines it wrote
    // meanwhile are still there for WaitForLine.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    // The output read but not yet taken by WaitForLine: after the program's end, all it wrote since.
    const std::string& unread() const { return pending_; }

private:
    // Reads what is there within the limit; false at the end of the output or when the limit passed.
    bool ReadSome(std::chrono::steady_clock::time_point deadline);
    void Kill();

    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
};

// The address in a dev server's "listening on http://127.0.0.1:<port>, …" line.
std::string ListeningAddress(const std::string& line);

}  // namespace campz::test
