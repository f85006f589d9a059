#pragma once

#include <string_view>

#include "framework/base/Singleton.h"

// The debug switches that battle code reads. Lives for the run of the app; nothing here is saved. Only
// the debug options set them, so a build without them has no setter and every switch stays off.
class CheatManager : public OrvaneLib::Singleton<CheatManager> {
public:
    static constexpr std::string_view kTypeName = "CheatManager";

    // The survivor ignores every hit.
    bool invincibility() const { return invincibility_; }
#ifdef CAMPZ_DEBUG_OPTIONS
    void invincibility(bool value) {
        invincibility_ = value;
    }
#endif

private:
    bool invincibility_ = false;
};
