#pragma once

#ifdef CAMPZ_DEBUG_OPTIONS

#include <functional>
#include <string>

// One entry of the debug options: a button (an action) or a switch (a getter and a setter), shown under
// its category with its label.
struct DebugEntry {
    std::string label;
    std::string category;
    std::function<void()> action;
    std::function<bool()> get;
    std::function<void(bool)> set;

    bool isSwitch() const { return static_cast<bool>(get); }
};

#endif
