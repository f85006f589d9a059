#pragma once

#include <string_view>

#include "framework/base/Singleton.h"

// The game's timers and buffs, kept as end times in the preferences. For now it holds only what the
// battle reads: whether the bullet buff runs. Game-wide singleton.
class MgrTime : public OrvaneLib::Singleton<MgrTime> {
public:
    static constexpr std::string_view kTypeName = "MgrTime";

    // While true, special bullets are not used up, and the battle lets a survivor without any switch to
    // them.
    bool bBulletBuff = false;
};
