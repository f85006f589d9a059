#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace OrvaneLib {

// The save time that travels inside a document whose key has a server copy: the member
// "client_saved_at", the UTC time as a 64-bit count of 100-ns ticks since 0001-01-01. The server and
// the device compare these stamps to decide which copy is newer.
class ClientSavedAt {
public:
    static constexpr std::string_view kField = "client_saved_at";

    // Sets the stamp in compact JSON text as the JSON writer writes it (so also as AddToPayload would),
    // in place: an existing top-level member takes the new value, otherwise the member is added before
    // the closing brace. False, leaving the text alone, when the text is not a JSON object. The text is
    // taken to be well formed; it is not read into a tree, which for a large document costs more than
    // writing it did.
    static bool AddToCompactObject(std::string& text, platform::DateTime time);

    // The JSON object text with the stamp set: an existing member keeps its place, a new one comes
    // last; written back compact. The text comes back unchanged when it is empty, when there is no
    // time, or when it is not a JSON object.
    static std::string AddToPayload(std::string_view json, std::optional<platform::DateTime> time);

    // The stamp of a JSON object text, as a UTC time; nothing when the text is empty, not a JSON object,
    // has no such member, or holds a value that is not a 64-bit integer within the date range.
    static std::optional<platform::DateTime> ExtractFromPayload(std::string_view json);
};

}  // namespace OrvaneLib
