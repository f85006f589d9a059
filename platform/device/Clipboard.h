#pragma once

#include <string>
#include <utility>

#include "platform/EngineSystem.h"

namespace platform {

class Engine;

// The system clipboard as the app sees it. This machine gives the app no desktop clipboard of its own,
// so the text stays with the engine, where tests read it.
class Clipboard final : public EngineSystem {
public:
    explicit Clipboard(Engine& /*engine*/) {}
    void Step(FramePhase /*phase*/) override {}

    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }

private:
    std::string text_;
};

}  // namespace platform
