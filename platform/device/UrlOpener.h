#pragma once

#include <future>
#include <string>
#include <utility>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"

namespace platform {

class Engine;

// One address handed to a started opener, with the opener's exit status once it has ended (-1 when it
// did not exit normally).
struct UrlLaunch {
    std::string url;
    std::shared_future<int> exit;
};

// The desktop's way to open an address: a program (the desktop's opener by default, found on PATH) run
// with the address as its one argument, never through a shell, with nothing on its standard input. The
// app does not wait for it; its exit is collected in the background.
class UrlOpener final : public EngineSystem {
public:
    static constexpr const char* kDefaultProgram = "xdg-open";

    explicit UrlOpener(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    // Starts the program on the address; false when it could not be started (no such program).
    bool Open(const std::string& url);

    // A name looked up on PATH, or a path.
    const std::string& program() const { return program_; }
    void program(std::string value) { program_ = std::move(value); }
    // The addresses handed to a started program, oldest first.
    const BoundedLog<UrlLaunch>& opened() const { return opened_; }

private:
    std::string program_ = kDefaultProgram;
    BoundedLog<UrlLaunch> opened_;
};

}  // namespace platform
