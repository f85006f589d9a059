#pragma once

#include <exception>
#include <string>

#include "platform/Log.h"

namespace platform {

// Runs a call into game code for a system of the frame loop: a failure is logged as
// "<describe()> failed: <reason>" and the loop goes on, as it does for a failing behaviour hook. The
// description is only built when it is needed.
template <class Describe, class Call>
void GuardedCall(Describe&& describe, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(describe()) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(describe()) + " failed");
    }
}

}  // namespace platform
