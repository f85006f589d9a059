#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/Singleton.h"

// The game data that is not part of World: map and stage progress, dispatch offers, the book, friends
// and one-time flags, with the price formulas and table look-ups. Game-wide singleton.
class MgrData : public OrvaneLib::Singleton<MgrData> {
public:
    static constexpr std::string_view kTypeName = "MgrData";

    // A new survivor unique id: the whole seconds since 1970-01-01T08:00:00 UTC (a half second to the
    // even neighbour) plus a draw from 0 to 99, kept below 2^31 by wrapping. It is drawn again until no
    // owned survivor holds it; when a second's hundred ids are all held it takes the next free one past
    // them, so ids made within one second stay distinct however many there are.
    static int32_t GetUniqueID();
};
