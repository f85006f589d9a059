#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/TossHostBridge.h"
#include "tests/framework_services/ServicesTest.h"

namespace campz::test {

// A service of the host-app target, with the bridge stand-in playing the host as each test scripts it.
class HostAppTest : public ServicesTest {
protected:
    HostAppTest() { engine().application().target(platform::BuildTarget::HostApp); }

    platform::TossHostBridge& host() { return engine().System<platform::TossHostBridge>(); }
    // The host answers the next call of the function with these texts, in a later frame.
    void Answer(const std::string& function, std::vector<std::string> answers) {
        host().Script(function, {std::move(answers)});
    }
    // The next call of the function throws.
    void Fail(const std::string& function) { host().Script(function, {{}, true}); }
    // The host sends a text of its own accord, delivered in the next frame.
    void Send(const std::string& object, const std::string& method, const std::string& json) {
        host().Send({object, method}, json);
    }

    // Moves real time on by `ms` and runs one frame (which adds one frame step of game time).
    void PassRealTime(std::int64_t ms) {
        clock().Advance(ms * 1'000'000);
        engine().Step();
    }
};

}  // namespace campz::test
