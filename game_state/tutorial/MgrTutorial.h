#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/Singleton.h"

// The tutorial's progress. For now it holds only what the battle reads and writes. Game-wide singleton.
class MgrTutorial : public OrvaneLib::Singleton<MgrTutorial> {
public:
    static constexpr std::string_view kTypeName = "MgrTutorial";

    // The current tutorial step, 0 to 36. The battle's three guided fights are steps 5, 10 and 15; past
    // step 20 the pause panel offers the way home.
    int32_t indexTutorial = 0;
    // 0 until the reborn message was shown (in the first battle from day 8), then 1.
    int32_t stateReborn = 0;

    // Saves the tutorial section. The section goes to the save record from here once the record and its
    // storage exist.
    void SaveData_Tutorial() {}
};
