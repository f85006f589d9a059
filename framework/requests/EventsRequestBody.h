#pragma once

#include <tuple>
#include <vector>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The body of a batch of server events: POST "/api/game-events". The entry record belongs to the
// event log that sends it; it is written under "events" as an array of its JSON objects.
template <class Entry>
struct EventsRequestBody {
    std::vector<Entry> events;
};

template <class Entry>
auto CampzJsonFields(const EventsRequestBody<Entry>*) {
    return std::make_tuple(platform::json_detail::MakeField<EventsRequestBody<Entry>>(
        "events", &EventsRequestBody<Entry>::events));
}

}  // namespace OrvaneLib
