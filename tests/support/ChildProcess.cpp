/*
 * Starts a program with its standard output tied to a pipe and follows it through that pipe until
 * it ends or is killed. ReadSome is the one place that reads the pipe; it appends to pending_,
 * from which WaitForLine takes whole lines, while WaitForExit reads on without taking any. A pid_
 * above zero means a child that has not been reaped yet.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace campz::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& errorFile) {
    int pipeEnds[2];
    // Close-on-exec, so the program keeps only the copy it writes to.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        // Both pid_ and output_ stay -1, so started() is false and the waits return nothing at
        // once.
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made by dup2 does not inherit close-on-exec, so standard output survives the
    // exec while both original pipe ends close in the child.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (!errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go, or the pipe would never report its end, even after the
    // child is gone.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    if (output_ >= 0) {
        close(output_);
    }
}

std::optional<std::string> ChildProcess::WaitForLine(std::string_view text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Lines without the text are dropped on the way: with "a\nready\nb" pending, a search for
        // "ready" removes "a", returns "ready" and leaves "b" until its newline arrives.
        for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line.find(text) != std::string::npos) {
                return line;
            }
        }
        if (!ReadSome(deadline)) {
            return std::nullopt;
        }
    }
}

bool ChildProcess::ReadSome(std::chrono::steady_clock::time_point deadline) {
    if (output_ < 0) {
        return false;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{output_, POLLIN, 0};
    // A passed deadline is raised to 0, since poll takes a negative time as no limit; output
    // already there is still read.
    if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof(buffer));
    if (count <= 0) {
        return false;
    }
    pending_.append(buffer, static_cast<std::size_t>(count));
    return true;
}

std::optional<int> ChildProcess::Terminate(std::chrono::milliseconds limit) {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    kill(pid_, SIGTERM);
    return WaitForExit(limit);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    // The output ends when the program does.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Emptying the pipe also keeps a program with much to write from blocking on a full one.
    while (ReadSome(deadline)) {
    }
    if (std::chrono::steady_clock::now() >= deadline) {
        Kill();
        return std::nullopt;
    }
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, 0);
    // Once reaped, the number may be reused by the system, so Kill must not signal it.
    pid_ = -1;
    if (ended <= 0 || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

void ChildProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

std::string ListeningAddress(const std::string& line) {
    const std::size_t start = line.find("http://");
    if (start == std::string::npos) {
        return {};
    }
    // With the address at 13 and the comma at 34, 21 characters are taken; without a comma, substr
    // stops at the line's end.
    return line.substr(start, line.find(',', start) - start);
}

}  // namespace campz::test
