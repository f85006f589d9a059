#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <thread>
#include <utility>

extern char** environ;

namespace platform {

namespace {

// The child's standard input reads nothing, so an opener that asks a question gets no answer.
class SpawnActions {
public:
    SpawnActions() {
        ok_ = ::posix_spawn_file_actions_init(&actions_) == 0 &&
              ::posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0;
    }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* get() const { return ok_ ? &actions_ : nullptr; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

int WaitForExit(pid_t child) {
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    const SpawnActions actions;
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    if (::posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv, environ) != 0) {
        return false;
    }
    // A browser started by the opener may keep it running for as long as the browser lives, so nothing
    // that the engine joins waits for it.
    auto exit = std::make_shared<std::promise<int>>();
    std::shared_future<int> status = exit->get_future().share();
    std::thread([child, exit] { exit->set_value(WaitForExit(child)); }).detach();
    opened_.Add({url, std::move(status)});
    return true;
}

}  // namespace platform
