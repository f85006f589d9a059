/*
 * Converts dates to and from JSON strings through one shared zone lookup, so both directions
 * interpret local time by the same rule.
 */
#include "platform/time/DateTimeJson.h"

#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/time/TimeZone.h"

namespace platform {
namespace {

const TimeZone& ZoneForDates() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->clock().LocalZone() : FixedTimeZone::Utc();
}

}  // namespace

Json CampzJsonWrite(const DateTime& value) {
    return Json(value.Format("yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK", ZoneForDates()));
}

bool CampzJsonRead(const Json& json, DateTime& out) {
    // This test must precede get_ref, which requires a string; on failure out keeps its earlier
    // value.
    if (!json.is_string()) {
        return false;
    }
    const std::optional<DateTime> parsed =
        DateTime::TryParse(json.get_ref<const std::string&>(), ZoneForDates(), DateTimeStyles::RoundtripKind);
    if (!parsed) {
        return false;
    }
    out = *parsed;
    return true;
}

}  // namespace platform
