#pragma once

#include "platform/text/Json.h"
#include "platform/time/DateTime.h"

namespace platform {

// Dates in JSON are ISO texts, as server replies carry them. A text ending in "Z" reads as UTC, one
// with an offset as local time of the running engine's zone (UTC when no engine runs), one without a
// zone as unspecified; anything that is not such a text does not read. Written as
// "yyyy-MM-ddTHH:mm:ss.FFFFFFFK" (a UTC value ends in "Z", a local one in its offset).
Json CampzJsonWrite(const DateTime& value);
bool CampzJsonRead(const Json& json, DateTime& out);

}  // namespace platform
