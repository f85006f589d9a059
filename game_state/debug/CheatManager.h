#pragma once

#include <string_view>

#include "framework/base/Singleton.h"

// The debug switches that battle code reads. Lives for the run of the app; nothing here is saved. Only
// the debug options panel sets them.
class CheatManager : public OrvaneLib::Singleton<CheatManager> {
public:
    static constexpr std::string_view kTypeName = "CheatManager";

    // The survivor ignores every hit.
    bool invincibility = false;
};
